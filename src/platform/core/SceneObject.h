#pragma once
// A node of the 2D scene: a name, a parent and ordered children, an active flag, a transform
// (local position, Euler rotation in degrees, scale; rotation composes about z only, x and y
// are stored), a rectangle size for hit-testing and layout, and its components. Objects are
// owned by shared_ptr (the world owns roots, parents own children); hold them as Ref.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class World;
namespace detail {
struct Affine2;
}  // namespace detail

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  World& GetWorld() const { return *world_; }

  // --- hierarchy ---
  Ref<SceneObject> Parent() const { return Ref<SceneObject>(parent_); }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // The child at index, or null when out of range.
  Ref<SceneObject> GetChild(int index) const;
  SceneObject* ChildAt(int index) const { return children_[static_cast<std::size_t>(index)].get(); }
  std::vector<Ref<SceneObject>> Children() const;
  // Makes a new active child at the end of the children.
  Ref<SceneObject> CreateChild(std::string name);
  // Moves this object under parent (null: to the roots), last among its siblings. With
  // worldPositionStays the world position, rotation and scale are kept, else the local ones.
  // Refused (logged) when parent is this object or one of its descendants.
  void SetParent(Ref<SceneObject> parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  // Moves this object to index among its siblings (clamped).
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Direct child of that name (first one), or null.
  Ref<SceneObject> FindChild(std::string_view name) const;
  // Descendant by a path of child names separated by '/', e.g. "Popup/Ok/Label".
  Ref<SceneObject> Find(std::string_view path) const;
  // Names from the root down to this object, separated by '/'.
  std::string Path() const;

  // --- state ---
  // Shows or hides this object and its subtree; fires OnEnable/OnDisable, Awake on first
  // activation, and stops the routines of components that go inactive.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  // Active itself, all its parents active, and not part of a template.
  bool ActiveInHierarchy() const;
  // Part of a template: never updated, drawn or hit; only cloned by Instantiate.
  bool IsTemplate() const;
  // True once the end-of-frame destruction removed this object.
  bool IsDestroyed() const { return destroyed_; }
  // Destroy was asked for and will happen at the end of a frame.
  bool IsDestroyPending() const { return destroyPending_; }

  // --- transform ---
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(const Vector3& degrees) { localEuler_ = degrees; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
  // World position.
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  // World Euler angles: the sum of the local angles up the chain.
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  // Product of the local scales up the chain.
  Vector3 LossyScale() const;
  // Turns this object about the world point around axis by degrees (positive: counter-clockwise
  // seen from the camera for axis +z), moving its position and adding to its rotation.
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  // The object's local +z axis in world space.
  Vector3 Forward() const;
  // Local point to world point and back.
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;

  // Rectangle of this size in local units, centred on the position (scaled with the object).
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  // Whether the world point lies in the rectangle (edges included); never for an empty size.
  bool ContainsWorldPoint(Vector2 world) const;
  // Whether an active, enabled component clips this object's children to its rectangle.
  bool ClipsChildren() const;
  // A factor on the alpha of everything this object and its subtree draw (1: as their colours say).
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }

  // --- components ---
  // Adds a new T(args...); Awake (and OnEnable) run at once if the object is active.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Ref<T> ref(component);
    AttachComponent(std::move(component));
    return ref;
  }
  // First component of type T (or derived), or null.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) return Ref<T>(typed);
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) found.emplace_back(typed);
    }
    return found;
  }
  // First T on this object or below, depth first; inactive objects only when asked.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return {};
    if (auto found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
      if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  // First T on this object or one of its parents, or null.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
      if (auto found = node->GetComponent<T>()) return found;
    }
    return {};
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component* ComponentAt(int index) const { return components_[static_cast<std::size_t>(index)].get(); }

 private:
  friend class World;
  friend class Component;
  SceneObject(World& world, std::string name);

  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& component : GetComponents<T>()) found.push_back(component);
    for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
  }
  void AttachComponent(std::shared_ptr<Component> component);
  detail::Affine2 LocalMatrix() const;
  detail::Affine2 WorldMatrix() const;
  detail::Affine2 ParentMatrix() const;
  std::vector<std::shared_ptr<SceneObject>>& SiblingList() const;
  bool IsAncestorOf(const SceneObject* other) const;
  // Brings components in line with the object's liveness after an activation change.
  void RefreshLiveness();
  void SyncComponent(Component& component, bool objectLive);

  World* world_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool template_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
  Vector2 size_;
  float opacity_ = 1.0f;
};

}  // namespace engine
