#pragma once
// Observing handle to a scene object or component. It never keeps its target alive and reads
// as null as soon as the target is destroyed, so game code can hold scene references freely
// without any of them dangling. Dereferencing a null Ref stops the program with a log line.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
[[noreturn]] void FailNullRef();

// Sees every Ref copied while it is installed (the clone audit installs one around each component
// copy of a clone, so it finds Ref fields nobody listed); target reads a seen Ref's target identity.
class RefCopyWatch {
 public:
  virtual void Saw(const void* ref, const void* (*target)(const void* ref)) = 0;

 protected:
  ~RefCopyWatch() = default;
};
extern thread_local RefCopyWatch* g_refCopyWatch;

// Address of the whole object, so a Ref to a base and one to the derived type compare equal.
template <class T>
const void* Identity(const T* target) {
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(target);
  } else {
    return static_cast<const void*>(target);
  }
}
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target) {}
  // Refers to an object already owned by a shared_ptr (every scene object and component is).
  Ref(T* target) {
    if (target == nullptr) return;
    if (auto owner = target->weak_from_this().lock()) target_ = std::shared_ptr<T>(owner, target);
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Weak()) {}
  Ref(const Ref& other) : target_(other.target_) {
    if (detail::g_refCopyWatch != nullptr) detail::g_refCopyWatch->Saw(this, &TargetIdentity);
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;
  ~Ref() = default;

  // The target, or nullptr when empty or destroyed.
  T* Get() const {
    auto locked = target_.lock();
    if (!locked || locked->IsDestroyed()) return nullptr;
    return locked.get();
  }
  // True when empty or the target was destroyed.
  bool IsDestroyed() const { return Get() == nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* target = Get();
    if (target == nullptr) detail::FailNullRef();
    return target;
  }
  T& operator*() const { return *operator->(); }
  void Reset() { target_.reset(); }

  // The same target seen as U (a derived or other base type); null when it is not a U.
  template <class U>
  Ref<U> As() const {
    T* target = Get();
    U* cast = dynamic_cast<U*>(target);
    return cast ? Ref<U>(cast) : Ref<U>();
  }

  const std::weak_ptr<T>& Weak() const { return target_; }

  // Destroyed and empty Refs compare equal to each other and to nullptr.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return detail::Identity(Get()) == detail::Identity(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  // The target's address as stored, without needing T complete (a copy may happen where T is
  // only declared); components and objects derive singly, so it is the object's own address.
  static const void* TargetIdentity(const void* ref) {
    return static_cast<const void*>(static_cast<const Ref*>(ref)->target_.lock().get());
  }

  std::weak_ptr<T> target_;
};

}  // namespace engine
