// Whatever a callback throws, std::exception or not, ends that callback only: the engine logs it
// and the frame goes on.
#include "EngineFixture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace {

using engine::GameObject;

// An empty type outside the std::exception hierarchy, so a handler for std::exception alone would
// let it through. The test below throws it from a hook, a wait condition, a Draw, a prefab builder
// and a scene builder.
struct NotAnException {};

class WaitsOnAThrowingCondition : public engine::Component {
  public:
    bool resumedAfter = false;

  protected:
    void Start() override {
        StartRoutine(Waiting(this));
        StartRoutine(Later(this));
    }
    static engine::Routine Waiting(WaitsOnAThrowingCondition*) {
        co_await engine::WaitUntil([]() -> bool { throw NotAnException{}; });
    }
    // Started on the same component right after Waiting, so the flag turns true only if the
    // throwing condition leaves this sibling routine running.
    static engine::Routine Later(WaitsOnAThrowingCondition* self) {
        co_await engine::WaitForNextFrame();
        co_await engine::WaitForNextFrame();
        self->resumedAfter = true;
    }
};

class ThrowsWhenDrawn : public engine::Renderer {
  public:
    void Draw(engine::RenderContext&) override { throw NotAnException{}; }
};

class FailureBoundaryTest : public testkit::EngineTest {};

TEST_F(FailureBoundaryTest, ForeignThrowsEndOnlyTheCallbackThatThrew) {
    testkit::LogCapture log;
    AddCamera();
    int hookRuns = 0;
    eng->AddPreUpdateHook([] { throw NotAnException{}; });
    // Registered after the throwing hook: a count of 4 after four steps shows that the throw
    // neither skips later hooks nor stops the frame.
    eng->AddPreUpdateHook([&] { ++hookRuns; });
    auto* waiter = world().Create("Waiter")->AddComponent<WaitsOnAThrowingCondition>();
    world().Create("Broken")->AddComponent<ThrowsWhenDrawn>();
    engine::World::RegisterPrefab(
        "Prefabs/ThrowingTest",
        [](engine::World&, GameObject*) -> GameObject* { throw NotAnException{}; });
    engine::World::RegisterScene("ThrowingTestScene",
                                 [](engine::World&) { throw NotAnException{}; });

    Step(4);
    EXPECT_EQ(hookRuns, 4);
    EXPECT_TRUE(waiter->resumedAfter);
    EXPECT_EQ(world().Instantiate("Prefabs/ThrowingTest", nullptr), nullptr);
    // This only queues the change, and the builder runs in the Step that follows. The scene still
    // becomes the active one although its builder threw.
    world().LoadScene("ThrowingTestScene");
    Step();
    EXPECT_EQ(world().activeScene(), "ThrowingTestScene");
    EXPECT_GE(log.Count("per-frame hook failed"), 4);
    EXPECT_GE(log.Count("wait condition failed"), 1);
    EXPECT_TRUE(log.Contains("Broken failed"));
    EXPECT_EQ(log.Count("Building view template Prefabs/ThrowingTest failed"), 1);
    EXPECT_EQ(log.Count("Building scene ThrowingTestScene failed"), 1);
}

}  // namespace
