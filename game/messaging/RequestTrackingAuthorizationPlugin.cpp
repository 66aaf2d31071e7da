/*
 * Keeps one process-wide broadcast, built on first use, and raises it through RequestTA both right
 * after the system request is made and when its reply comes; the answer itself is not passed on.
 */
#include "game/messaging/RequestTrackingAuthorizationPlugin.h"

#include "platform/Services.h"

namespace game {

Multicast<>& RequestTrackingAuthorizationPlugin::OnRequestTA() {
    static Multicast<> broadcast;
    return broadcast;
}

void RequestTrackingAuthorizationPlugin::RequestTrackingAuthorization() {
    platform::Services::Get().Tracking().Request(
        [](bool isAgree) { delegateMessageReceived(isAgree); });
    RequestTA();
}

void RequestTrackingAuthorizationPlugin::RequestTA() {
    if (!OnRequestTA().empty()) OnRequestTA()();
}

void RequestTrackingAuthorizationPlugin::delegateMessageReceived(bool) {
    RequestTA();
}

}  // namespace game
