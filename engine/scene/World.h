#pragma once
// All live objects of the running game, the frame's lifecycle steps, scenes and view templates.
//
// Name paths: "A/B/C" names a chain of objects, each the child of the one before; `*` stands for
// any one name. A path may start at any depth (a leading "/" anchors it at a root). Finding walks
// the tree depth first in child order and returns the first match; objects being destroyed are
// never found, and inactive ones only when asked.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

class BoxCollider2D;

class World {
  public:
    using SceneBuilder = std::function<void(World&)>;
    // Builds the view under `parent` and returns its root object.
    using PrefabBuilder = std::function<GameObject*(World&, GameObject* parent)>;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world of the running engine (the most recently created one that still lives).
    static World* Current();
    // Unique for the process, unlike the address (caches key on it).
    std::uint64_t id() const { return id_; }

    GameObject* Create(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    GameObject* Find(std::string_view path, bool includeInactive = false) const;
    std::vector<GameObject*> FindAll(std::string_view path, bool includeInactive = false) const;
    // Live objects with the tag, in creation order (inactive ones too).
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* FindWithTag(std::string_view tag) const;  // first active one
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_) {
            auto part = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    std::vector<GameObject*> roots() const;  // a snapshot, safe to change the tree while walking
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t i) const { return roots_[i].get(); }
    std::size_t objectCount() const { return objectCount_; }

    // Frame steps, called by the engine in this order each frame (see docs/architecture.md).
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroys();  // frees what Destroy() queued; OnDisable/OnDestroy run here
    RoutineScheduler& routines() { return routines_; }
    std::uint64_t frame() const { return frame_; }
    void SetFrame(std::uint64_t f) { frame_ = f; }

    // Scenes: builders by name. LoadScene takes effect at the end of the frame: every object that
    // does not survive scene changes is destroyed, then the builder runs.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    void LoadScene(std::string name);
    bool ApplyPendingScene();  // true when a scene was loaded
    const std::string& activeScene() const { return activeScene_; }

    // View templates by asset path ("Prefabs/AlertView").
    static void RegisterPrefab(std::string assetPath, PrefabBuilder builder);
    static bool HasPrefab(std::string_view assetPath);
    // Null (and one log line) for an unknown path.
    GameObject* Instantiate(std::string_view assetPath, GameObject* parent);

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    // Destroys everything now (shutdown); OnDisable/OnDestroy run.
    void Clear();

    // Colliders register themselves for picking.
    std::vector<BoxCollider2D*>& colliders() { return colliders_; }
    // Render-order changes (renderers, groups, layers, hierarchy) bump this.
    std::uint64_t structureVersion() const { return structureVersion_; }
    void BumpStructure() { ++structureVersion_; }

  private:
    friend class GameObject;
    friend class Component;

    void RunUpdateList(const char* what, void (Component::*callback)());

    std::uint64_t NextCreationIndex() { return ++creationCounter_; }
    void QueueStart(Component* c);
    void Enable(Component* c);   // OnEnable + start queue, when it applies
    void Disable(Component* c);  // OnDisable, when it applies
    void AwakeAndEnable(Component* c);
    void TagChanged(GameObject* o, const std::string& oldTag);
    void TearDown(GameObject* o);  // OnDisable + OnDestroy for the subtree, then unlinking
    void TearDown(Component* c);
    void Free(GameObject* o);
    std::unique_ptr<GameObject> Detach(GameObject* o);
    void Adopt(std::unique_ptr<GameObject> o, GameObject* parent, int index = -1);
    bool IsQueued(const GameObject* o) const;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::size_t objectCount_ = 0;
    std::uint64_t creationCounter_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t structureVersion_ = 1;
    std::vector<Component*> startQueue_;
    std::vector<Component*> updateList_;
    std::vector<Weak<GameObject>> destroyObjects_;
    std::vector<Weak<Component>> destroyComponents_;
    std::unordered_map<std::string, std::vector<GameObject*>> tags_;
    std::vector<BoxCollider2D*> colliders_;
    RoutineScheduler routines_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::string activeScene_;
    World* previous_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace engine
