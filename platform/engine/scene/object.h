#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace bc::engine {

// Base of every engine object (game objects and components). Objects are
// shared-owned by the hierarchy they live in; a destroyed object stays
// readable through any pointer still held but reports IsDestroyed, the way
// game code expects a destroyed object to compare as absent.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return destroyed_; }

 protected:
  Object() = default;

 private:
  friend class ObjectLifetime;
  bool destroyed_ = false;
};

// True when the object exists and has not been destroyed.
inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

// A non-owning handle that answers null once its object is destroyed or freed.
template <typename T>
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(T* object) : pointer_(object) {
    if (object != nullptr) weak_ = static_cast<const Object*>(object)->weak_from_this();
  }

  T* Get() const {
    if (pointer_ == nullptr) return nullptr;
    const auto locked = weak_.lock();
    if (locked == nullptr || locked->IsDestroyed()) return nullptr;
    return pointer_;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  void Reset() {
    pointer_ = nullptr;
    weak_.reset();
  }

 private:
  T* pointer_ = nullptr;
  std::weak_ptr<const Object> weak_;
};

}  // namespace bc::engine
