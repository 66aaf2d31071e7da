// The order in which the engine calls components within and across frames.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Component;
using engine::GameObject;

// Shared by Probe, DrawMarker and Runaway. It is global because the entries have to outlive the
// components that wrote them: OnDestroy is logged by an object that is about to go. Entries stand
// in call order, so comparing the whole vector checks the order and also that nothing else was
// called. SetUp clears it and Take empties it.
std::vector<std::string> g_log;

// Logs every callback as "name:Callback@frame".
class Probe : public Component {
  public:
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    std::function<void(Probe&)> onUpdate;

  protected:
    void Note(const char* what) {
        // The frame count is 0 until the first Step and 1 during it, so "A:Awake@0" means that the
        // call came before any frame ran.
        g_log.push_back(name + ":" + what + "@" + std::to_string(engine::Time::frameCount()));
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Noted before onUpdate runs, so the entry is there even when the hook throws or destroys
        // its own object.
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Marks the rendering step in the log.
class DrawMarker : public engine::Renderer {
  public:
    void Draw(engine::RenderContext&) override {
        g_log.push_back("Draw@" + std::to_string(engine::Time::frameCount()));
    }
};

class LifecycleTest : public testkit::EngineTest {
  protected:
    void SetUp() override {
        // The base must run first, because AddCamera creates its object in the world of the engine
        // made there.
        EngineTest::SetUp();
        g_log.clear();
        AddCamera();
    }
    // Hands over the entries and leaves the log empty, so each check sees only what happened since
    // the previous Take. A bare Take() throws away setup noise.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeNowStartOnTheNextFrameThenUpdatesEveryFrame) {
    auto* o = world().Create("A");
    o->AddComponent<Probe>("A");
    // Awake and OnEnable run inside AddComponent, before any Step. Start waits for the next frame
    // and comes ahead of the first Update.
    EXPECT_EQ(Take(), (V{"A:Awake@0", "A:OnEnable@0"}));
    Step();
    EXPECT_EQ(Take(), (V{"A:Start@1", "A:Update@1", "A:LateUpdate@1"}));
    Step();
    EXPECT_EQ(Take(), (V{"A:Update@2", "A:LateUpdate@2"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsInTheFollowingFrame) {
    auto* p = world().Create("A")->AddComponent<Probe>("A");
    p->onUpdate = [](Probe& self) {
        // B appears in the middle of frame 2. Its Awake and OnEnable fall into that frame and are
        // dropped by the Take below, which leaves frame 3 to show its Start.
        if (engine::Time::frameCount() == 2)
            GameObject::Create("B", &self.gameObject())->AddComponent<Probe>("B");
    };
    Step(2);
    Take();
    Step();
    // The frame runs in phases across objects: B's Start comes before A's Update, and both Updates
    // come before the first LateUpdate.
    EXPECT_EQ(Take(),
              (V{"B:Start@3", "A:Update@3", "B:Update@3", "A:LateUpdate@3", "B:LateUpdate@3"}));
}

TEST_F(LifecycleTest, DestroyInsideUpdateTakesEffectAtTheEndOfTheFrame) {
    auto* a = world().Create("A");
    auto* pa = a->AddComponent<Probe>("A");
    auto* b = world().Create("B");
    b->AddComponent<Probe>("B");
    world().Create("Marker")->AddComponent<DrawMarker>();
    // Capturing b as a raw pointer works because the hook uses it in frame 2 only, while B is
    // still alive.
    pa->onUpdate = [b](Probe& self) {
        if (engine::Time::frameCount() == 2) {
            // B is destroyed before A although A was created first, so the teardown order below
            // can only come from the order of these two calls.
            GameObject::Destroy(b);
            GameObject::Destroy(&self.gameObject());  // itself, from inside its own Update
        }
    };
    // The raw pointers a and b dangle after the second Step. The weak ones turn empty, so they can
    // still be asked whether the objects are gone.
    engine::Weak<GameObject> wa(a), wb(b);
    Step();
    Take();
    Step();
    // A updates first, so B gets no more updates; both live through rendering (undrawn) and go
    // after it, in the order they were destroyed.
    EXPECT_EQ(Take(), (V{"A:Update@2", "Draw@2", "B:OnDisable@2", "B:OnDestroy@2", "A:OnDisable@2",
                         "A:OnDestroy@2"}));
    EXPECT_FALSE(wa);
    EXPECT_FALSE(wb);
    EXPECT_EQ(world().Find("A"), nullptr);
    Step();
    EXPECT_EQ(Take(), (V{"Draw@3"}));
}

TEST_F(LifecycleTest, DestroyedObjectIsHiddenFromFindsButAliveUntilTheFrameEnds) {
    auto* a = world().Create("A");
    a->SetTag("Popup");
    GameObject::Destroy(a);
    engine::Weak<GameObject> w(a);
    // The mark alone does not free the object. Outside a frame it waits for the end of the next
    // Step.
    EXPECT_TRUE(w);
    EXPECT_EQ(world().Find("A"), nullptr);
    EXPECT_TRUE(world().FindGameObjectsWithTag("Popup").empty());
    Step();
    EXPECT_FALSE(w);
}

TEST_F(LifecycleTest, ChildTakenOutOfADestroyedParentBeforeTheFrameEndsLivesOn) {
    auto* parent = world().Create("Parent");
    auto* kept = world().Create("Kept", parent);
    world().Create("Gone", parent);
    GameObject::Destroy(parent);
    // Teardown takes the tree as it stands at the end of the frame. Kept has left it by then and
    // survives, while Gone goes down with the parent.
    kept->SetParent(nullptr);
    Step();
    EXPECT_EQ(world().Find("Kept"), kept);
    EXPECT_FALSE(kept->IsDestroying());
    // The second argument includes inactive objects, so null here means that Gone no longer exists
    // and is not merely hidden.
    EXPECT_EQ(world().Find("Gone", true), nullptr);
}

// An OnDestroy that tries to rescue its own object: the teardown goes on, nobody is skipped.
class Runaway : public Component {
  public:
    GameObject* refuge = nullptr;

  protected:
    // Runs while the parent's teardown is under way. The move must have no effect: if it took the
    // object out of the child list being torn down, the sibling after it could be skipped.
    void OnDestroy() override {
        g_log.push_back("Runaway:OnDestroy");
        gameObject().SetParent(refuge);
    }
};

TEST_F(LifecycleTest, AnObjectCannotLeaveItsParentOnceItsTeardownHasBegun) {
    auto* refuge = world().Create("Refuge");
    auto* parent = world().Create("Parent");
    auto* runaway = world().Create("Runaway", parent);
    runaway->AddComponent<Runaway>()->refuge = refuge;
    world().Create("Sibling", parent)->AddComponent<Probe>("Sibling");
    Step();
    Take();
    GameObject::Destroy(parent);
    Step();
    const auto log = Take();
    EXPECT_NE(std::find(log.begin(), log.end(), "Runaway:OnDestroy"), log.end());
    // Compared by prefix because Probe appends the frame number, as in "Sibling:OnDestroy@2".
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.starts_with("Sibling:OnDestroy");
    })) << "the sibling's teardown was skipped";
    EXPECT_TRUE(refuge->children().empty());
    EXPECT_EQ(world().Find("Runaway", true), nullptr);
    EXPECT_EQ(world().Find("Sibling", true), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivationAndStartOnlyOnce) {
    auto* o = world().Create("A");
    o->SetActive(false);
    // Added to an inactive object, the component gets no callback at all, not even Awake, until
    // the object is first activated.
    o->AddComponent<Probe>("A");
    Step();
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    // The activation itself calls both, so they carry the number of the frame already finished,
    // and Start follows in frame 2.
    EXPECT_EQ(Take(), (V{"A:Awake@1", "A:OnEnable@1"}));
    Step();
    EXPECT_EQ(Take(), (V{"A:Start@2", "A:Update@2", "A:LateUpdate@2"}));
    o->SetActive(false);
    EXPECT_EQ(Take(), (V{"A:OnDisable@2"}));
    Step();
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    Step();
    // The second activation brings OnEnable at once, in frame 3, but no Awake and no Start: frame
    // 4 goes straight to Update.
    EXPECT_EQ(Take(), (V{"A:OnEnable@3", "A:Update@4", "A:LateUpdate@4"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndActiveInHierarchy) {
    auto* p = world().Create("P");
    auto* c = world().Create("C", p);
    c->AddComponent<Probe>("C");
    Take();
    p->SetActive(false);
    // The child's own flag is untouched; only its effective state follows the parent. That is
    // enough to trigger its OnDisable during the parent's SetActive.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(Take(), (V{"C:OnDisable@0"}));
    EXPECT_EQ(world().Find("P/C"), nullptr);
    EXPECT_EQ(world().Find("P/C", true), c);
    EXPECT_EQ(p->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(p->GetComponentInChildren<Probe>(true), nullptr);
}

TEST_F(LifecycleTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    testkit::LogCapture logs;
    auto* a = world().Create("A")->AddComponent<Probe>("A");
    world().Create("B")->AddComponent<Probe>("B");
    // Thrown after Probe has noted the Update. Only the rest of that call is lost: A still gets
    // its LateUpdate, and B, which comes later, is updated as usual.
    a->onUpdate = [](Probe&) { throw std::runtime_error("no such table"); };
    Step();
    const auto got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "B:Update@1"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "A:LateUpdate@1"), got.end());
    EXPECT_TRUE(logs.Contains("no such table"));
}

TEST_F(LifecycleTest, SceneChangeKeepsSurvivorsAndLogsTheSceneName) {
    testkit::LogCapture logs;
    engine::World::RegisterScene("LifecycleScene", [](engine::World& w) {
        w.Create("Built")->AddComponent<Probe>("Built");
    });
    auto* keep = world().Create("Keep");
    keep->DontDestroyOnLoad();
    keep->AddComponent<Probe>("Keep");
    world().Create("Old")->AddComponent<Probe>("Old");
    Step();
    Take();
    // A known scene is only queued here. Old stays until the end of the next Step, which tears it
    // down and then builds the new scene in the same frame.
    world().LoadScene("LifecycleScene");
    EXPECT_NE(world().Find("Old"), nullptr);  // not before the end of the frame
    Step();
    const auto got = Take();
    // The entries before these four are the Updates and LateUpdates of Keep and Old, eight entries
    // in all. Taking the tail leaves the order of scene change alone: old objects go before new
    // ones awake.
    const V tail(got.end() - 4, got.end());
    EXPECT_EQ(tail, (V{"Old:OnDisable@2", "Old:OnDestroy@2", "Built:Awake@2", "Built:OnEnable@2"}));
    EXPECT_EQ(world().Find("Old"), nullptr);
    EXPECT_EQ(world().Find("Keep"), keep);
    EXPECT_TRUE(logs.Contains("Scene loaded: LifecycleScene"));
    // An unknown name is reported by the call itself, with no Step needed.
    world().LoadScene("NoSuchScene");
    EXPECT_TRUE(logs.Contains("Scene not found: NoSuchScene"));
}

class PauseProbe : public Component {
  public:
    std::vector<bool> pauses;
    int quits = 0;

  protected:
    void OnApplicationPause(bool p) override { pauses.push_back(p); }
    void OnApplicationQuit() override { ++quits; }
};

TEST_F(LifecycleTest, PreferencesAreWrittenAtTheEndOfTheFrameThatChangedThemAndOnPause) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("purrlot-lifecycle-prefs-" + std::to_string(getpid()) + ".json");
    std::filesystem::remove(file);
    auto& prefs = engine::Preferences::Instance();
    prefs.Open(file);
    auto* probe = world().Create("P")->AddComponent<PauseProbe>();
    auto* asleep = world().Create("Inactive");
    // Made inactive before the component is added, so sleeper is never awoken.
    asleep->SetActive(false);
    auto* sleeper = asleep->AddComponent<PauseProbe>();
    // Reads the file anew on each call, so it shows what has really been written and not what the
    // store holds in memory. A file that does not exist yet counts as empty text.
    auto onDisk = [&] { return engine::Paths::ReadFile(file).value_or(""); };

    prefs.SetInt("SettingBgm", 0);
    EXPECT_EQ(onDisk().find("SettingBgm"), std::string::npos);  // not before the frame ends
    Step();
    EXPECT_NE(onDisk().find("SettingBgm"), std::string::npos);
    EXPECT_FALSE(prefs.IsDirty());

    prefs.SetInt("AppOpenCount", 3);
    // No Step comes between the change and this call, so the write can only come from pausing.
    eng->SetPaused(true);  // the OS sends the app to the background
    EXPECT_NE(onDisk().find("AppOpenCount"), std::string::npos);
    eng->SetPaused(false);
    eng->Quit();
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(probe->quits, 1);
    EXPECT_TRUE(sleeper->pauses.empty());  // never awoken: never told
    // The store is one instance for the whole process, so the keys set here are cleared before the
    // file is removed and do not reach later tests.
    prefs.DeleteAll();
    prefs.Save();
    std::filesystem::remove(file);
}

TEST_F(LifecycleTest, ViewTemplatesBuildUnderTheirParentKeepingTheirLayout) {
    engine::World::RegisterPrefab("Prefabs/TestView", [](engine::World& w, GameObject* parent) {
        auto* v = w.Create("TestView", parent);
        v->transform().SetLocalPosition({1, 2, 0});
        w.Create("Ok", v);
        return v;
    });
    auto* parent = world().Create("Canvas");
    parent->transform().SetLocalPosition({10, 0, 0});
    auto* v = world().Instantiate("Prefabs/TestView", parent);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->parent(), parent);
    EXPECT_EQ(v->transform().localPosition(), (engine::Vec3{1, 2, 0}));
    // The parent's offset is added to the local position: 10 + 1 = 11. Keeping the world position
    // instead would have left the view at local (-9, 2, 0).
    EXPECT_EQ(v->transform().position(), (engine::Vec3{11, 2, 0}));
    EXPECT_EQ(world().Find("Canvas/TestView/Ok"), v->FindChild("Ok"));
    testkit::LogCapture logs;
    EXPECT_EQ(world().Instantiate("Prefabs/Missing", parent), nullptr);
    EXPECT_TRUE(logs.Contains("Prefabs/Missing"));
}

TEST_F(LifecycleTest, TagsAndPathsFindInCreationAndTreeOrder) {
    auto* root = world().Create("Root");
    auto* a = world().Create("Item:1", root);
    auto* b = world().Create("Item:2", root);
    auto* deep = world().Create("Leaf", b);
    b->SetTag("GamePopup");
    a->SetTag("GamePopup");
    // b was tagged before a, yet a comes first: the result follows the order of creation, not of
    // tagging.
    EXPECT_EQ(world().FindGameObjectsWithTag("GamePopup"), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(world().Find("Root/*/Leaf"), deep);
    EXPECT_EQ(world().Find("Item:2/Leaf"), deep);      // a path may start at any depth
    EXPECT_EQ(world().Find("/Item:2/Leaf"), nullptr);  // unless anchored at a root
    EXPECT_EQ(world().Find("Root/Leaf"), nullptr);     // `*` is exactly one level
    // Only the two items are counted, since Leaf lies one level deeper.
    EXPECT_EQ(world().FindAll("Root/*").size(), 2u);
    a->SetTag("Other");
    // Retagging takes a out of the old tag's results at once, without a Step.
    EXPECT_EQ(world().FindGameObjectsWithTag("GamePopup"), (std::vector<GameObject*>{b}));
}

}  // namespace
