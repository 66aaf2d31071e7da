#pragma once
// A scene object: name, tag, active flag, transform, children and components. Objects are owned
// by the World (roots) or by their parent; components by their object. Create objects with
// GameObject::Create (or World::Create); destroy them with Destroy(), which takes effect at the
// end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class RectTransform;
class Renderer;
class SortingGroup;
class World;

class GameObject : public Object {
  public:
    // Under `parent` (keeping local values), or as a root of the current world.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame, with every child. Null is ignored.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    // Finding in the current world (see World for the rules).
    static GameObject* Find(std::string_view path);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // "Root/Child/This", for logs and scripts.
    std::string Path() const;
    std::uint64_t creationIndex() const { return creationIndex_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    RectTransform* rectTransform() const { return rectTransform_; }

    GameObject* parent() const { return parent_; }
    // Keeps the local position, rotation and scale (the view keeps its own layout).
    void SetParent(GameObject* parent);
    // Keeps the world position instead.
    void SetParentKeepWorld(GameObject* parent);
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return children_[i].get(); }
    std::vector<GameObject*> children() const;  // a snapshot, safe to change the tree while walking
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const GameObject* ancestor) const;
    // Descendant by relative name path ("A/B/C", `*` matches any one name); inactive included.
    GameObject* FindChild(std::string_view path) const;

    // Awake / OnEnable run before this returns (when the object is active); Start comes in the
    // next frame.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get()))
                out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t i) const { return components_[i].get(); }

    // Renderers and sorting group on this object, kept for the render pass.
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    SortingGroup* sortingGroup() const { return sortingGroup_; }

    // Survives scene changes (only meaningful for a root).
    void DontDestroyOnLoad() { persistent_ = true; }
    bool persistent() const { return persistent_; }

  private:
    friend class World;
    friend class Component;
    friend class Transform;
    friend class RectTransform;

    void Attach(std::unique_ptr<Component> c);
    static bool IsComponentDestroying(const Component* c);
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkDestroying();
    void UnmarkDestroying();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get()))
                out.push_back(t);
        for (const auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint64_t creationIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool tornDown_ = false;  // its OnDestroys have run: it can no longer be moved or kept
    bool persistent_ = false;
    Transform transform_{*this};
    RectTransform* rectTransform_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Renderer*> renderers_;
    SortingGroup* sortingGroup_ = nullptr;
};

}  // namespace engine
