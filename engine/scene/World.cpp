/*
 * Owns the object tree and takes components through their life. Enable runs OnEnable and queues
 * the component; RunStarts calls Start and moves it to the update list, which RunUpdates and
 * RunLateUpdates walk. Destroy only marks and queues, and ProcessDestroys later runs the
 * callbacks, unlinks the objects and frees them. The queues and tag lists hold raw pointers, so
 * they must be purged before anything is freed. Scene changes are likewise noted first and applied
 * by ApplyPendingScene.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {
World* g_current = nullptr;

// A function-local static is built on first use, so registering from another file's static
// initialiser works in any order. std::less<> allows lookup by string_view without building a
// string.
std::map<std::string, World::SceneBuilder, std::less<>>& SceneRegistry() {
    static std::map<std::string, World::SceneBuilder, std::less<>> r;
    return r;
}
std::map<std::string, World::PrefabBuilder, std::less<>>& PrefabRegistry() {
    static std::map<std::string, World::PrefabBuilder, std::less<>> r;
    return r;
}

using detail::Guarded;

// "/A/B" gives anchored with parts A and B. A trailing slash adds nothing, while "A//B" yields an
// empty middle part that matches only an unnamed object. The parts are views into path, which must
// outlive them.
std::vector<std::string_view> SplitPath(std::string_view path, bool& anchored) {
    anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Compares from the last name upwards: for "A/B" the object itself must be B and its parent A.
// After the loop o is the parent of the topmost match, which is null only if that match is a root.
bool Matches(const GameObject* o, const std::vector<std::string_view>& parts, bool anchored) {
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!o || (*it != "*" && *it != o->name())) return false;
        o = o->parent();
    }
    return !anchored || o == nullptr;
}

// Visits a node before its children and stops as soon as f returns true. A node that is being
// destroyed or is inactive hides its whole subtree.
template <typename F>
bool Walk(GameObject* o, bool includeInactive, F& f) {
    if (o->IsDestroying() || (!includeInactive && !o->activeInHierarchy())) return false;
    if (f(o)) return true;
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (Walk(o->child(i), includeInactive, f)) return true;
    return false;
}
}  // namespace

// The initialiser saves the former current world before the body replaces it, so worlds nest and
// the destructor can restore the outer one.
World::World() : previous_(g_current) {
    static std::uint64_t worlds = 0;
    id_ = ++worlds;
    g_current = this;
}

World::~World() {
    // Runs before g_current is restored, so teardown callbacks can still reach this world through
    // Current() if it is the newest.
    Clear();
    if (g_current == this) g_current = previous_;
}

World* World::Current() {
    return g_current;
}

GameObject* World::Create(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = o.get();
    // Counted once here; ProcessDestroys subtracts whole subtrees when they die.
    ++objectCount_;
    Adopt(std::move(o), parent);
    return raw;
}

void World::Destroy(GameObject* object) {
    // The flag keeps an object from being queued twice. The object stays in the tree, with its
    // pointer valid, until ProcessDestroys.
    if (!object || object->destroying_) return;
    object->MarkDestroying();
    destroyObjects_.emplace_back(object);
    BumpStructure();
}

void World::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
    BumpStructure();
}

GameObject* World::Find(std::string_view path, bool includeInactive) const {
    bool anchored = false;
    const auto parts = SplitPath(path, anchored);
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    auto visit = [&](GameObject* o) {
        if (Matches(o, parts, anchored)) found = o;
        return found != nullptr;
    };
    for (const auto& r : roots_)
        if (Walk(r.get(), includeInactive, visit)) break;
    return found;
}

std::vector<GameObject*> World::FindAll(std::string_view path, bool includeInactive) const {
    bool anchored = false;
    const auto parts = SplitPath(path, anchored);
    std::vector<GameObject*> out;
    if (parts.empty()) return out;
    auto visit = [&](GameObject* o) {
        if (Matches(o, parts, anchored)) out.push_back(o);
        // Never reports a hit to Walk, so the search covers the whole tree instead of stopping at
        // the first match.
        return false;
    };
    for (const auto& r : roots_) Walk(r.get(), includeInactive, visit);
    return out;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = tags_.find(std::string(tag));
    if (it == tags_.end()) return out;
    for (GameObject* o : it->second)
        if (!o->destroying_) out.push_back(o);
    return out;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    auto it = tags_.find(std::string(tag));
    if (it == tags_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (!o->destroying_ && o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

// Expects o->tag_ to hold the new tag already. The list stays sorted by creation index: an object
// with index 5 joining 2 and 9 goes between them, even if it was tagged last. Objects without a
// tag are not listed.
void World::TagChanged(GameObject* o, const std::string& oldTag) {
    if (auto it = tags_.find(oldTag); it != tags_.end()) std::erase(it->second, o);
    if (o->tag_.empty() || o->tag_ == "Untagged") return;
    auto& v = tags_[o->tag_];
    auto at = std::upper_bound(v.begin(), v.end(), o, [](const GameObject* a, const GameObject* b) {
        return a->creationIndex_ < b->creationIndex_;
    });
    v.insert(at, o);
}

// ----- lifecycle -----

void World::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

void World::AwakeAndEnable(Component* c) {
    if (!c->awoken_) {
        // Set before the call so that Awake runs once even if it leads back here, and so that
        // Enable below does not return to this method.
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
    }
    Enable(c);
}

// Does nothing unless the component is enabled, not yet switched on, not being destroyed, and on
// an object active in the hierarchy. A component not yet awoken takes the detour through
// AwakeAndEnable, which calls back here.
void World::Enable(Component* c) {
    if (c->enableCalled_ || !c->enabled_ || c->destroying_ || !c->owner_->activeInHierarchy_)
        return;
    if (!c->awoken_) {
        AwakeAndEnable(c);
        return;
    }
    c->enableCalled_ = true;
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    // OnEnable may have switched the component off again; then it must not be queued for Start.
    if (c->enableCalled_) QueueStart(c);
}

void World::Disable(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    // Timed sequences end with their object's activity, not with the component's flag.
    if (!c->owner_->activeInHierarchy_) routines_.StopAll(c);
}

void World::RunStarts() {
    std::vector<Component*> queue;
    // Components queued by a Start callback go into the emptied member list and wait for the next
    // call.
    queue.swap(startQueue_);
    for (Component* c : queue) {
        // Cleared even if the component is skipped below, so that a later Enable can queue it
        // again. One disabled before its Start thus gets Start after it is re-enabled.
        c->startQueued_ = false;
        if (c->started_ || c->destroying_ || c->owner_->destroying_ || !c->enableCalled_) continue;
        c->started_ = true;
        Guarded(c, "Start", [c] { c->Start(); });
        // A component stays listed while disabled, and RunUpdateList passes over it, so
        // re-enabling needs no second entry.
        if (!c->inUpdateList_) {
            c->inUpdateList_ = true;
            updateList_.push_back(c);
        }
    }
}

void World::RunUpdateList(const char* what, void (Component::*callback)()) {
    // Components that start during this pass wait for the next frame.
    const std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        // Tested right before each call, so a component disabled or destroyed by an earlier
        // callback of the same pass is skipped.
        if (c->enableCalled_ && !c->destroying_ && !c->owner_->destroying_)
            Guarded(c, what, [c, callback] { (c->*callback)(); });
    }
}

void World::RunUpdates() {
    RunUpdateList("Update", &Component::Update);
}

void World::RunLateUpdates() {
    RunUpdateList("LateUpdate", &Component::LateUpdate);
}

// OnDisable runs only to match an earlier OnEnable, and OnDestroy only after Awake. Routines are
// stopped last, which also catches those started by these two callbacks.
void World::TearDown(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    routines_.StopAll(c);
}

// Runs the object's own components first, then its children, depth first. Nothing is freed here:
// the caller keeps the subtree alive until the lists that point into it are purged.
void World::TearDown(GameObject* o) {
    o->tornDown_ = true;
    // By index: an OnDestroy may create objects under this one; they are marked and go too.
    for (std::size_t i = 0; i < o->components_.size(); ++i) TearDown(o->components_[i].get());
    for (std::size_t i = 0; i < o->children_.size(); ++i) {
        o->children_[i]->destroying_ = true;
        TearDown(o->children_[i].get());
    }
    if (o->tag_ != "Untagged") {
        if (auto it = tags_.find(o->tag_); it != tags_.end()) std::erase(it->second, o);
    }
}

void World::ProcessDestroys() {
    // These hold ownership until the end of the method, so raw pointers in callbacks, queues and
    // lists stay valid through all rounds.
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    // OnDestroy may destroy more; a few rounds settle it, the rest waits for the next frame.
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty());
         ++round) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& w : comps) {
            Component* c = w.Get();
            if (!c || c->owner_->destroying_) continue;  // goes with its object
            TearDown(c);
            GameObject* o = c->owner_;
            // Looked up only after TearDown, because its callbacks may add components and move the
            // vector's elements.
            auto it = std::find_if(o->components_.begin(), o->components_.end(),
                                   [c](const auto& p) { return p.get() == c; });
            if (it == o->components_.end()) continue;
            // The object caches raw pointers to some of its components; they have to go before the
            // component does.
            std::erase_if(o->renderers_,
                          [c](Renderer* r) { return static_cast<Component*>(r) == c; });
            if (o->sortingGroup_ == c) o->sortingGroup_ = o->GetComponent<SortingGroup>();
            if (o->rectTransform_ == c) o->rectTransform_ = nullptr;
            deadComponents.push_back(std::move(*it));
            o->components_.erase(it);
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& w : objs) {
            GameObject* o = w.Get();
            if (!o) continue;
            // A destroyed parent was queued too and takes it along.
            if (o->parent_ && o->parent_->destroying_) continue;
            TearDown(o);
            deadObjects.push_back(Detach(o));
        }
    }
    // With nothing removed, the lists need no purge and the structure version stays put.
    if (deadObjects.empty() && deadComponents.empty()) return;
    auto gone = [](Component* c) { return c->destroying_ || c->owner_->destroying_; };
    // Must run before the frees below, since the test reads each component and its owner.
    std::erase_if(updateList_, [&](Component* c) {
        if (!gone(c)) return false;
        c->inUpdateList_ = false;
        return true;
    });
    std::erase_if(startQueue_, gone);
    // Counts a node plus all its descendants: an object with two childless children counts as 3.
    // The lambda takes itself as an argument in order to recurse.
    auto countObjects = [](const GameObject* o, auto& self) -> std::size_t {
        std::size_t n = 1;
        for (const auto& ch : o->children_) n += self(ch.get(), self);
        return n;
    };
    for (const auto& o : deadObjects) objectCount_ -= countObjects(o.get(), countObjects);
    // Components removed on their own go first, while the objects that owned them still exist.
    deadComponents.clear();
    deadObjects.clear();
    BumpStructure();
}

bool World::IsQueued(const GameObject* o) const {
    for (const auto& w : destroyObjects_)
        if (w.Get() == o) return true;
    return false;
}

// ----- hierarchy -----

std::unique_ptr<GameObject> World::Detach(GameObject* o) {
    // Expects o to be linked in its parent's list or among the roots. The caller receives
    // ownership; letting the result go would free the whole subtree.
    auto& v = o->parent_ ? o->parent_->children_ : roots_;
    auto it = std::find_if(v.begin(), v.end(), [o](const auto& p) { return p.get() == o; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    v.erase(it);
    o->parent_ = nullptr;
    BumpStructure();
    return owned;
}

void World::Adopt(std::unique_ptr<GameObject> o, GameObject* parent, int index) {
    GameObject* raw = o.get();
    auto& v = parent ? parent->children_ : roots_;
    // A negative index or one beyond the end appends; 0 puts the object in front of its siblings.
    if (index < 0 || index > static_cast<int>(v.size()))
        v.push_back(std::move(o));
    else
        v.insert(v.begin() + index, std::move(o));
    raw->parent_ = parent;
    // Needed after every move: a clean transform under a dirty parent would break the rule that
    // MarkDirty relies on, and its cached world value belongs to the old parent.
    raw->transform_.MarkDirty();
    BumpStructure();
    if (raw->rectTransform_) raw->rectTransform_->Apply();
    // Comes last, when links and transform are in place. A root counts as having an active parent.
    raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// ----- scenes and templates -----

void World::RegisterScene(std::string name, SceneBuilder builder) {
    SceneRegistry()[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) {
    return SceneRegistry().contains(name);
}

// Only notes the name, so the last valid request before ApplyPendingScene wins. An unknown name
// leaves an earlier request standing.
void World::LoadScene(std::string name) {
    if (!HasScene(name)) {
        log::Errorf("Scene not found: {}", name);
        return;
    }
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

bool World::ApplyPendingScene() {
    if (!hasPendingScene_) return false;
    // Cleared, and the name moved out, before any callback runs, so a LoadScene from OnDestroy or
    // from the builder is kept for the next call.
    hasPendingScene_ = false;
    const std::string name = std::move(pendingScene_);
    for (const auto& r : roots_)
        if (!r->persistent_) Destroy(r.get());
    // The old scene is torn down before the builder runs, so the builder does not normally meet
    // its objects.
    ProcessDestroys();
    auto it = SceneRegistry().find(name);
    try {
        // The iterator is valid without a test: LoadScene accepted only a registered name, and the
        // registry has no removal.
        it->second(*this);
    } catch (const std::exception& e) {
        log::Errorf("Building scene {} failed: {}", name, e.what());
    } catch (...) {
        log::Errorf("Building scene {} failed", name);
    }
    // Set after the build, so activeScene() still names the former scene while the builder runs.
    activeScene_ = name;
    log::Infof("Scene loaded: {}", name);
    return true;
}

void World::RegisterPrefab(std::string assetPath, PrefabBuilder builder) {
    PrefabRegistry()[std::move(assetPath)] = std::move(builder);
}

bool World::HasPrefab(std::string_view assetPath) {
    return PrefabRegistry().contains(assetPath);
}

GameObject* World::Instantiate(std::string_view assetPath, GameObject* parent) {
    auto it = PrefabRegistry().find(assetPath);
    if (it == PrefabRegistry().end()) {
        log::Errorf("View template not found: {}", assetPath);
        return nullptr;
    }
    GameObject* root = nullptr;
    try {
        root = it->second(*this, parent);
    } catch (const std::exception& e) {
        log::Errorf("Building view template {} failed: {}", assetPath, e.what());
        return nullptr;
    } catch (...) {
        log::Errorf("Building view template {} failed", assetPath);
        return nullptr;
    }
    // Covers a builder that made its root elsewhere. A null root is passed on to the caller.
    if (root && root->parent_ != parent) root->SetParent(parent);
    return root;
}

void World::BroadcastApplicationPause(bool paused) {
    // The search returns a separate list, so callbacks may alter the tree during the loop. Each
    // component's flag is read just before its call, in case an earlier callback disabled it.
    for (auto* c : FindObjectsOfType<Component>())
        if (c->enableCalled_)
            Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
    for (auto* c : FindObjectsOfType<Component>())
        if (c->enableCalled_) Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

// Unlike a scene change, this takes persistent roots too. They go through the normal destroy path,
// so their callbacks run before the lists are emptied.
void World::Clear() {
    for (const auto& r : roots_) Destroy(r.get());
    ProcessDestroys();
    startQueue_.clear();
    updateList_.clear();
}

}  // namespace engine
