// Timed sequences on the virtual clock (60 frames a second).
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Routine.h"

namespace {

using engine::GameObject;
using engine::Routine;

// Entries read "what@frame", so a comparison checks the order and the exact frame together.
std::vector<std::string> g_log;

void Note(const std::string& what) {
    g_log.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
}

// Marks the moment of rendering in the same log, which lets a test tell whether a routine resumed
// before or after drawing.
class DrawMarker : public engine::Renderer {
  public:
    void Draw(engine::RenderContext&) override { Note("Draw"); }
};

class Runner : public engine::Component {
  public:
    // Parameters by value: they live in the coroutine frame.
    Routine Seconds(std::string tag, double s) {
        // Runs inside StartRoutine, before the first wait, so it carries the frame number of the
        // caller.
        Note(tag + ":begin");
        co_await engine::WaitForSeconds(s);
        Note(tag + ":end");
    }
    Routine EndOfFrameTwice() {
        co_await engine::WaitForEndOfFrame();
        Note("eof1");
        co_await engine::WaitForEndOfFrame();
        Note("eof2");
    }
    // Waits before each note: started on frame 1 with n = 2, it logs on frames 2 and 3 and then
    // ends.
    Routine Frames(std::string tag, int n) {
        for (int i = 0; i < n; ++i) {
            co_await engine::WaitForNextFrame();
            Note(tag);
        }
    }
    // The condition reads through the pointer at each check, so the flag must outlive the routine.
    Routine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        Note("until");
    }
    Routine DestroyOwnObject() {
        co_await engine::WaitForNextFrame();
        // Destroying the owner does not cut the current run short: the next note is still logged,
        // and the routine is dropped at the wait that follows.
        GameObject::Destroy(&gameObject());
        Note("after-destroy");
        co_await engine::WaitForNextFrame();
        Note("never");
    }
    Routine StopSelf() {
        co_await engine::WaitForNextFrame();
        // As with destruction, the code up to the next wait still runs; the stop takes effect
        // there.
        StopAllRoutines();
        Note("stopping");
        co_await engine::WaitForNextFrame();
        Note("never");
    }
    Routine Throws() {
        co_await engine::WaitForNextFrame();
        // Placed after a wait so that the exception arises while a frame resumes the routine, not
        // inside StartRoutine.
        throw std::runtime_error("database is locked");
    }
};

class RoutineTest : public testkit::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        AddCamera();
        world().Create("Marker")->AddComponent<DrawMarker>();
        runner = world().Create("R")->AddComponent<Runner>();
        // Runs the first frame and then empties the log, so each test starts at frame 1 without
        // the Draw entry of the setup.
        Step();  // frame 1
        g_log.clear();
    }
    // Returns a filtered copy and leaves g_log alone; tests that don't care about rendering use it
    // to drop the Draw entry of each frame.
    std::vector<std::string> Without(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& l : g_log)
            if (!l.starts_with(prefix)) out.push_back(l);
        return out;
    }
    Runner* runner = nullptr;
};

using V = std::vector<std::string>;

TEST_F(RoutineTest, HalfSecondWaitResumesThirtyFramesLater) {
    runner->StartRoutine(runner->Seconds("half", 0.5));
    EXPECT_EQ(g_log, (V{"half:begin@1"}));  // starting ran up to the first wait
    // Half a second is 30 frames, so the wait ends on frame 1 + 30 = 31. These 29 steps stop at
    // frame 30, one short.
    Step(29);
    EXPECT_EQ(Without("Draw"), (V{"half:begin@1"}));
    Step();
    EXPECT_EQ(Without("Draw"), (V{"half:begin@1", "half:end@31"}));
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterRenderingOncePerFrame) {
    runner->StartRoutine(runner->EndOfFrameTwice());
    Step(2);
    // The second wait begins after frame 2 has been drawn and must hold until frame 3 has been
    // drawn, not resume at once in the same frame.
    EXPECT_EQ(g_log, (V{"Draw@2", "eof1@2", "Draw@3", "eof2@3"}));
}

TEST_F(RoutineTest, NextFrameAndConditionWaits) {
    bool flag = false;
    runner->StartRoutine(runner->Frames("tick", 2));
    runner->StartRoutine(runner->Until(&flag));
    // Runs frames 2 to 4. The ticks are used up by frame 3, and the condition stays silent while
    // the flag is false.
    Step(3);
    EXPECT_EQ(Without("Draw"), (V{"tick@2", "tick@3"}));
    flag = true;
    Step();
    EXPECT_EQ(Without("Draw").back(), "until@5");  // checked after the updates of frame 5
}

TEST_F(RoutineTest, StopOneOrAll) {
    auto a = runner->StartRoutine(runner->Frames("a", 5));
    auto b = runner->StartRoutine(runner->Frames("b", 5));
    Step();
    runner->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    Step();
    EXPECT_EQ(Without("Draw"), (V{"a@2", "b@2", "b@3"}));
    runner->StopAllRoutines();
    Step(3);
    // Still the three entries from before the stop; three more frames added none.
    EXPECT_EQ(Without("Draw").size(), 3u);
    EXPECT_EQ(world().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, OwnerDestroyedOrDeactivatedWhileWaitingNeverResumes) {
    auto waiting = runner->StartRoutine(runner->Seconds("w", 0.1));
    auto* other = world().Create("O")->AddComponent<Runner>();
    auto ticking = other->StartRoutine(other->Frames("o", 100));
    // The 0.1 second wait would end after 6 frames and the other routine would tick on each one,
    // so 20 frames would expose either if it survived its owner.
    GameObject::Destroy(&runner->gameObject());
    other->gameObject().SetActive(false);
    Step(20);
    EXPECT_EQ(Without("Draw"), (V{"w:begin@1"}));
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(ticking.IsRunning());
}

TEST_F(RoutineTest, DestroyOrStopFromInsideTheRoutineItself) {
    runner->StartRoutine(runner->DestroyOwnObject());
    auto* other = world().Create("O")->AddComponent<Runner>();
    other->StartRoutine(other->StopSelf());
    // A weak reference can be tested after the object is gone, where the plain runner pointer
    // could not.
    engine::Weak<GameObject> w(&runner->gameObject());
    Step(3);
    EXPECT_EQ(Without("Draw"), (V{"after-destroy@2", "stopping@2"}));
    EXPECT_FALSE(w);
}

TEST_F(RoutineTest, AThrowingRoutineEndsAndIsLogged) {
    testkit::LogCapture logs;
    auto h = runner->StartRoutine(runner->Throws());
    Step(2);
    // Reaching this line also shows that the exception did not escape from Step.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(logs.Contains("database is locked"));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    testkit::LogCapture logs;
    runner->gameObject().SetActive(false);
    auto h = runner->StartRoutine(runner->Frames("x", 1));
    // A refused start still returns a handle that can be queried; it reports not running, and the
    // reason goes to the log.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(logs.errors.empty());
}

}  // namespace
