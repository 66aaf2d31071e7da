#pragma once
// Base of scene objects and components: a life token that weak references watch, so code that
// keeps a pointer across frames can tell whether the thing was destroyed since.
#include <memory>

namespace engine {

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return life_; }

  private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

// A pointer that turns null once its target is freed (at the end of the frame it was destroyed).
template <typename T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) : p_(p) {
        if (p) life_ = p->LifeToken();
    }
    T* Get() const { return p_ && !life_.expired() ? p_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

  private:
    T* p_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
