// Push messaging, the analytics file and the tracking hook, each on its desktop service.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/app/Engine.h"
#include "engine/core/Paths.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/messaging/MessagingManager.h"
#include "game/messaging/RequestTrackingAuthorizationPlugin.h"
#include "platform/Services.h"
#include "support/LogCapture.h"

namespace ads_test {
namespace {

TEST(AnalyticsSinkTest, OneJsonLinePerEventAppendedToTheFile) {
    const auto file = std::filesystem::temp_directory_path() / "purrlot_analytics_test.jsonl";
    // The sink appends, so lines left by an earlier run would break the count of three below.
    std::filesystem::remove(file);
    platform::DesktopAnalyticsSink sink(file);
    sink.LogEvent("view_ad", {{"kind", std::string("gif")}});
    sink.LogEvent("get_secret", {{"season", std::int64_t{1}}, {"level", std::int64_t{3}}});
    // A quote, a newline, a backslash and control character 1 must come out escaped. A raw newline
    // in the key would also split the event over two lines and make the count four.
    sink.LogEvent("odd \"name\"", {{"k\n", std::string("a\\b\x01")}});
    // The sink is still alive here, so the events must have reached the file without waiting for
    // its destructor.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"event":"view_ad","params":{"kind":"gif"}})");
    EXPECT_EQ(lines[1], R"({"event":"get_secret","params":{"season":1,"level":3}})");
    EXPECT_EQ(lines[2], R"({"event":"odd \"name\"","params":{"k\n":"a\\b\u0001"}})");
    std::filesystem::remove(file);
}

// Gives each test a headless engine on a virtual clock and a desktop push service to inspect.
// Services owns that service and push is only a view of it, so a test that installs another must
// point push at the new one, because Run() uses it too.
class MessagingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Services::Get().Reset();
        auto& loc = engine::Localization::Instance();
        loc.Reset();
        engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
        ASSERT_TRUE(loc.LoadAsset("Localization"));
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.virtualClock = true;
        cfg.targetFps = 0;
        engine = std::make_unique<engine::Engine>(std::move(cfg));
        auto p = std::make_unique<platform::DesktopPushMessaging>(
            platform::Services::Get().MainThread(), status);
        push = p.get();
        platform::Services::Get().SetPush(std::move(p));
    }
    void TearDown() override {
        // The engine goes while the push service still exists, because a manager takes its
        // handlers off the service when it is destroyed.
        engine.reset();
        platform::Services::Get().Reset();
        engine::Localization::Instance().Reset();
    }
    // One turn steps the engine, waits for the service's worker, then runs what was queued for the
    // main thread. Answers therefore arrive after a fixed number of turns, however the threads are
    // scheduled.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine->Step();
            push->JoinWorker();
            platform::Services::Get().MainThread().Drain();
        }
    }
    // Read by SetUp, so setting it in a test body is too late.
    platform::DependencyStatus status = platform::DependencyStatus::Available;
    std::unique_ptr<engine::Engine> engine;
    platform::DesktopPushMessaging* push = nullptr;
};

TEST_F(MessagingTest, SubscribesToTheLanguageOfItsStartAndNeverLogsTheToken) {
    testsupport::LogCapture log;
    engine::Localization::Instance().SetLanguage("Korean");
    auto* m = game::MessagingManager::Ensure();
    ASSERT_TRUE(m);
    Run(2);
    engine::Localization::Instance().SetLanguage("Spanish");  // later changes keep the topic
    Run(4);
    EXPECT_TRUE(m->isMessagingInitialized);
    EXPECT_EQ(push->Topics(), std::vector<std::string>{"Korean"});
    EXPECT_EQ(push->PermissionRequests(), 1);
    EXPECT_TRUE(log.Contains("SubscribeAsync completed"));
    EXPECT_TRUE(log.Contains("RequestPermissionAsync completed"));
    EXPECT_TRUE(log.Contains("registration token"));
    EXPECT_FALSE(log.Contains("desktop-"));  // the token's value
    // A second manager removes itself; the first keeps its handlers until it goes.
    engine::GameObject::Create("Second")->AddComponent<game::MessagingManager>();
    Run(2);
    EXPECT_EQ(game::MessagingManager::Instance(), m);
    EXPECT_EQ(push->TokenHandlers(), 1);
    // The handler counts are read only after another turn, which carries out the destruction; m
    // must not be used from here on.
    engine::GameObject::Destroy(&m->gameObject());
    Run(1);
    EXPECT_EQ(push->TokenHandlers(), 0);
    EXPECT_EQ(push->MessageHandlers(), 0);
}

TEST_F(MessagingTest, NotLiveOrAFailedCheckDoesNothingMore) {
    engine::GameObject* go = engine::GameObject::Create("MessagingManager");
    // The object is inactive while the component is added, so IsLive is already false when
    // activation starts it.
    go->SetActive(false);
    auto* m = go->AddComponent<game::MessagingManager>();
    m->IsLive = false;
    go->SetActive(true);
    Run(3);
    EXPECT_EQ(push->DependencyChecks(), 0);
    EXPECT_TRUE(push->Topics().empty());
    // The first manager must be gone before Ensure() below, since a second one beside it would
    // remove itself.
    engine::GameObject::Destroy(go);
    Run(1);

    testsupport::LogCapture log;
    auto failing = std::make_unique<platform::DesktopPushMessaging>(
        platform::Services::Get().MainThread(), platform::DependencyStatus::UnavailableMissing);
    push = failing.get();
    platform::Services::Get().SetPush(std::move(failing));
    game::MessagingManager::Ensure();
    Run(3);
    // One check shows that the manager did run and stopped at the answer; without it the empty
    // topics would prove little.
    EXPECT_EQ(push->DependencyChecks(), 1);
    EXPECT_TRUE(push->Topics().empty());
    EXPECT_EQ(push->PermissionRequests(), 0);
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
}

TEST(LogTaskCompletionTest, EachOutcomeHasItsLinesAndOnlyCompletionIsTrue) {
    using S = platform::PushTask::Status;
    testsupport::LogCapture log;
    EXPECT_TRUE(game::MessagingManager::LogTaskCompletion({S::Completed, {}}, "SubscribeAsync"));
    EXPECT_FALSE(game::MessagingManager::LogTaskCompletion({S::Canceled, {}}, "Op"));
    // One task can carry several errors and each must reach the log; the flagged one has its code
    // put in front of its message.
    EXPECT_FALSE(game::MessagingManager::LogTaskCompletion(
        {S::Faulted, {{true, "InvalidTopicName", "bad topic"}, {false, "", "socket closed"}}},
        "SubscribeAsync"));
    EXPECT_FALSE(game::MessagingManager::LogTaskCompletion({S::Running, {}}, "Op"));
    EXPECT_TRUE(log.Contains("SubscribeAsync completed"));
    EXPECT_TRUE(log.Contains("Op canceled."));
    EXPECT_TRUE(log.Contains("SubscribeAsync encounted an error."));
    EXPECT_TRUE(log.Contains("Error.InvalidTopicName: bad topic"));
    EXPECT_TRUE(log.Contains("socket closed"));
}

TEST(TrackingAuthorizationTest, TheRequestAndTheReplyBothRaiseTheBroadcast) {
    platform::Services::Get().Reset();
    int raised = 0;
    int owner = 0;
    game::RequestTrackingAuthorizationPlugin::RequestTA();  // no subscriber: nothing to do
    game::RequestTrackingAuthorizationPlugin::OnRequestTA().Subscribe(&owner, [&] { ++raised; });
    game::RequestTrackingAuthorizationPlugin::RequestTrackingAuthorization();
    game::RequestTrackingAuthorizationPlugin::delegateMessageReceived(false);
    // One raise comes from the request and one from the reply, although the reply was false.
    EXPECT_EQ(raised, 2);
    // The subscriber list outlives the test while the lambda refers to its local counter, so the
    // subscription has to end here.
    game::RequestTrackingAuthorizationPlugin::OnRequestTA().Remove(&owner);
    platform::Services::Get().Reset();
}

}  // namespace
}  // namespace ads_test
