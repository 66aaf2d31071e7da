/*
 * Keeps the scene tree consistent: ownership, active state, destruction marks and sibling order,
 * with the world handling what spans objects. Active state flows from parent to child and runs
 * component callbacks on the way, and those callbacks may change the lists being walked.
 * Destruction is only requested or marked here, so an object moved out from under a doomed parent
 * in time can still be kept.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
World& CurrentWorld() {
    World* w = World::Current();
    if (!w) {
        log::Error("No world exists: create an Engine (or a World) before scene objects");
        std::abort();
    }
    return *w;
}
}  // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // A given parent decides the world, so only a new root needs a current one.
    return (parent ? parent->world() : CurrentWorld()).Create(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
    if (object) object->world().Destroy(object);
}

void GameObject::Destroy(Component* component) {
    if (component) component->gameObject().world().Destroy(component);
}

GameObject* GameObject::Find(std::string_view path) {
    return CurrentWorld().Find(path);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return CurrentWorld().FindGameObjectsWithTag(tag);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return CurrentWorld().FindWithTag(tag);
}

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), creationIndex_(world.NextCreationIndex()) {}

GameObject::~GameObject() {
    // Children first, then components: a component's destructor may still look at its object.
    children_.clear();
    components_.clear();
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    // tag_ already holds the new value when TagChanged runs, so the old one is saved to pass
    // along.
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    world_.TagChanged(this, old);
    world_.BumpStructure();
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent the result stays false
    // and no callback runs; activeSelf_ just remembers the choice until the parent turns active.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    world_.BumpStructure();
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Children derive their state from this one, so an unchanged result ends the walk: when a
    // parent turns on, a child with activeSelf_ false stays off and its subtree is not visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // By index: a callback may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now)
            world_.AwakeAndEnable(c);
        else
            world_.Disable(c);
        if (activeInHierarchy_ != now) return;  // a callback flipped us again; it finished the job
    }
    // The member is read again for each child instead of using now, because a callback in one
    // child may flip this object, and later children must get the newest state.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // Either case would close a loop in the parent chain, and the upward walks in Path() and
    // IsChildOf() would never end.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        log::Errorf("SetParent: {} cannot become a child of its own descendant", Path());
        return;
    }
    if (parent && &parent->world_ != &world_) {
        log::Errorf("SetParent: {} and its new parent live in different worlds", Path());
        return;
    }
    // Moving an object whose teardown has begun would bring it back half torn down, and would
    // shift the sibling list the teardown walks.
    if (tornDown_) {
        log::Errorf("SetParent: {} is being destroyed and stays where it is", Path());
        return;
    }
    world_.Adopt(world_.Detach(this), parent);
    // Taken out from under a destroyed parent before the frame ended: it lives on.
    if (destroying_ && !(parent && parent->destroying_) && !world_.IsQueued(this))
        UnmarkDestroying();
}

// Clears the mark down the subtree but stops at a child queued for destruction in its own right;
// that child and what lies below it stay marked.
void GameObject::UnmarkDestroying() {
    destroying_ = false;
    for (auto& ch : children_)
        if (!world_.IsQueued(ch.get())) ch->UnmarkDestroying();
}

void GameObject::SetParentKeepWorld(GameObject* parent) {
    // Read before the move, since the same local values mean another place under a new parent.
    // Scale is not compensated.
    const Vec3 p = transform_.position();
    const float r = transform_.rotation();
    SetParent(parent);
    transform_.SetPosition(p);
    transform_.SetRotation(r);
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

int GameObject::siblingIndex() const {
    const auto& v = parent_ ? parent_->children_ : world_.roots_;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& v = parent_ ? parent_->children_ : world_.roots_;
    auto it = std::find_if(v.begin(), v.end(), [this](const auto& p) { return p.get() == this; });
    if (it == v.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    v.erase(it);
    const auto n = static_cast<int>(v.size());
    // The index counts places after the object has been taken out. Moving A to 2 in A B C D leaves
    // B C D, then gives B C A D. A negative or too large index means last, which SetAsLastSibling
    // relies on.
    const int at = index < 0 || index > n ? n : index;
    v.insert(v.begin() + at, std::move(self));
    world_.BumpStructure();
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

namespace {
bool NameMatches(std::string_view pattern, const std::string& name) {
    return pattern == "*" || pattern == name;
}

GameObject* FindRelative(const GameObject& from, std::string_view path) {
    // Splits off the first name: "A/B/C" gives head "A" and rest "B/C". Without a slash the whole
    // path is the head and rest is empty, which ends the descent.
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (std::size_t i = 0; i < from.childCount(); ++i) {
        GameObject* c = from.child(i);
        if (c->IsDestroying() || !NameMatches(head, c->name())) continue;
        if (rest.empty()) return c;
        // Siblings may share a name, so a failed descent goes on to the next match: with two
        // children named A, "A/B" is found even if only the second holds B.
        if (GameObject* found = FindRelative(*c, rest)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::FindChild(std::string_view path) const {
    if (path.empty()) return nullptr;
    return FindRelative(*this, path);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->creationIndex_ = world_.NextCreationIndex();
    // These shortcuts are plain pointers beside the owning components_ list. For the rectangle and
    // the sorting group the first one attached wins, while renderers are all collected.
    if (auto* rt = dynamic_cast<RectTransform*>(raw); rt && !rectTransform_) rectTransform_ = rt;
    if (auto* r = dynamic_cast<Renderer*>(raw)) renderers_.push_back(r);
    if (auto* g = dynamic_cast<SortingGroup*>(raw); g && !sortingGroup_) sortingGroup_ = g;
    components_.push_back(std::move(c));
    world_.BumpStructure();
    // Comes last because Awake and OnEnable may use gameObject() or GetComponent(), which need the
    // owner and the list entry in place. c has been moved from by now, hence raw.
    if (activeInHierarchy_) world_.AwakeAndEnable(raw);
}

// Defined here because the header only forward-declares Component, while its lookup templates need
// the flag.
bool GameObject::IsComponentDestroying(const Component* c) {
    return c->destroying_;
}

// Marks the whole subtree at once, ahead of the actual freeing, so FindChild skips these objects
// from now on.
void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& ch : children_) ch->MarkDestroying();
}

}  // namespace engine
