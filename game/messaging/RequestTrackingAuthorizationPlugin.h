#pragma once
// The tracking-authorization hook: asks the system (an iOS prompt) and tells the listeners of
// OnRequestTA whatever the answer. Nothing subscribes or calls it in this edition.
#include "game/cat/Multicast.h"

namespace game {

class RequestTrackingAuthorizationPlugin {
  public:
    static Multicast<>& OnRequestTA();
    static void RequestTrackingAuthorization();
    static void RequestTA();
    // The system prompt's reply.
    static void delegateMessageReceived(bool isAgree);
};

}  // namespace game
