#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that `RefPtr` owns. Main thread only. Make one with `create`.
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  /// The creation step, run by `create` once the object is whole and owned. False discards the object.
  virtual bool init() { return true; }

  /// How many `RefPtr`s own this object.
  int owners() const { return owners_; }

 protected:
  RefCounted() = default;
  virtual ~RefCounted() = default;

 private:
  template <class T>
  friend class RefPtr;

  void retain() const { ++owners_; }
  void release() const;

  mutable int owners_ = 0;
};

/// Shares ownership of a `RefCounted`. The count is in the object, so a plain pointer converts to an owner
/// (but not `this` inside a constructor, when nobody else owns it yet).
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object), counted_(object) { retain(); }
  RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
  RefPtr(RefPtr&& other) noexcept { swap(other); }
  template <class U>
  requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() {
    if (counted_) counted_->release();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const& { return object_ != nullptr; }
  explicit operator bool() const&& { return object_ != nullptr; }

  /// A named owner lends its object. A temporary does not: the pointer would dangle.
  operator T*() const& { return object_; }
  operator T*() const&& = delete;

  friend bool operator==(const RefPtr& a, std::nullptr_t) { return !a.object_; }

 private:
  void retain() const {
    if (counted_) counted_->retain();
  }
  void swap(RefPtr& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  /// The same object by its base, so that a class can hold a `RefPtr` to a type it has only declared.
  const RefCounted* counted_ = nullptr;
};

/// Constructs a `T` from `args` and runs its `init`. Null when that fails.
template <class T, class... Args>
RefPtr<T> create(Args&&... args) {
  RefPtr<T> object(new T(std::forward<Args>(args)...));
  if (!static_cast<RefCounted&>(*object).init()) return nullptr;
  return object;
}

}  // namespace engine
