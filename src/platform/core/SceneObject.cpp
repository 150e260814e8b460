/*
 * Maintains the scene tree, keeps components in step with whether their object is active, and
 * computes world transforms on demand. World values are not cached: each read walks up the parent
 * chain, so a change to a parent shows at the next read. Reparenting and activation changes end in
 * RefreshLiveness, which walks the subtree and lets SyncComponent wake, enable or disable each
 * component. Handlers called on the way may change the tree, so that walk uses copies and checks
 * again after calling out.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/core/Affine2.h"
#include "platform/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

// --- hierarchy ---

Ref<SceneObject> SceneObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return {};
  return Ref<SceneObject>(children_[static_cast<std::size_t>(index)]);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  return {children_.begin(), children_.end()};
}

Ref<SceneObject> SceneObject::CreateChild(std::string name) { return world_->CreateObject(std::move(name), this); }

std::vector<std::shared_ptr<SceneObject>>& SceneObject::SiblingList() const { return world_->SiblingsOf(*this); }

// Counts an object as its own ancestor, which is how SetParent also refuses to put an object under
// itself.
bool SceneObject::IsAncestorOf(const SceneObject* other) const {
  for (const SceneObject* node = other; node != nullptr; node = node->parent_) {
    if (node == this) return true;
  }
  return false;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool worldPositionStays) {
  SceneObject* newParent = parent.Get();
  // Setting the same parent again changes nothing, not even the order among siblings.
  if (newParent == parent_) return;
  if (newParent != nullptr && IsAncestorOf(newParent)) {
    Log::Write("SetParent refused: " + newParent->Path() + " lies inside " + Path());
    return;
  }
  // World values must be read before parent_ changes, since they are computed through it.
  const Vector3 worldPosition = Position();
  const Vector3 worldEuler = EulerAngles();
  const Vector3 worldScale = LossyScale();

  auto& oldList = SiblingList();
  // This reference keeps the object alive between leaving the old list and joining the new one.
  // The old list is fetched before parent_ changes, the new one after.
  auto self = shared_from_this();
  std::erase(oldList, self);
  parent_ = newParent;
  SiblingList().push_back(self);

  if (worldPositionStays) {
    const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    // World scale 6 under a parent scale of 2 gives local scale 3. A zero parent scale cannot be
    // divided out, so the world value is used as the local one.
    auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
    SetEulerAngles(worldEuler);
    SetPosition(worldPosition);
  }
  // The new chain of parents may differ in activity, so components may need enabling or disabling.
  RefreshLiveness();
}

int SceneObject::SiblingIndex() const {
  const auto& list = SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  const int current = SiblingIndex();
  if (current < 0) return;
  const int last = static_cast<int>(list.size()) - 1;
  // The target is the index after the move: in A B C D, moving A to 2 leaves B C D and inserts at
  // 2, giving B C A D. Large values such as the one in SetAsLastSibling clamp to the last place.
  const int target = std::clamp(index, 0, last);
  if (target == current) return;
  auto self = list[static_cast<std::size_t>(current)];
  list.erase(list.begin() + current);
  list.insert(list.begin() + target, std::move(self));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return Ref<SceneObject>(child);
  }
  return {};
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const SceneObject* node = this;
  // Takes one name per round and skips empty ones, so "Popup//Ok" equals "Popup/Ok". Each step
  // follows the first child of that name without going back: if the first Popup has no Ok, a
  // second Popup is not tried.
  while (!path.empty()) {
    const auto slash = path.find('/');
    const auto name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    auto child = node->FindChild(name);
    if (!child) return {};
    node = child.Get();
  }
  // A path without any names never leaves this object and yields null.
  return node == this ? Ref<SceneObject>() : Ref<SceneObject>(const_cast<SceneObject*>(node));
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// --- state ---

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshLiveness();
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
    if (!node->activeSelf_ || node->template_) return false;
  }
  return true;
}

bool SceneObject::IsTemplate() const {
  for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
    if (node->template_) return true;
  }
  return false;
}

void SceneObject::SyncComponent(Component& component, bool objectLive) {
  if (component.destroyed_ || component.object_ != this) return;
  if (objectLive && !component.awoken_) world_->Awaken(component);
  // Awake code may have destroyed or moved the component, so it is checked again, and activity is
  // read afresh below instead of trusting objectLive.
  if (component.destroyed_ || component.object_ != this) return;
  const bool wantLive = objectLive && component.enabled_ && component.awoken_ && ActiveInHierarchy();
  if (wantLive && !component.live_) {
    // Set before the handler runs, so a nested sync from inside OnEnable does not call it a second
    // time.
    component.live_ = true;
    component.OnEnable();
  } else if (!wantLive && component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  // Depends on the object only: disabling a component while its object stays active leaves its
  // routines running.
  if (!ActiveInHierarchy()) world_->Routines().StopOwnedBy(component);
}

void SceneObject::RefreshLiveness() {
  // Copies: a handler may add, remove or reparent while we walk.
  const auto components = components_;
  // Activity is asked anew for each component because an earlier handler may have switched the
  // object off.
  for (const auto& component : components) SyncComponent(*component, ActiveInHierarchy());
  const auto children = children_;
  for (const auto& child : children) {
    // A child that a handler moved elsewhere was already refreshed by its own SetParent.
    if (child->parent_ == this) child->RefreshLiveness();
  }
}

void SceneObject::AttachComponent(std::shared_ptr<Component> component) {
  // Must come before SyncComponent, which ignores a component whose object_ is not this object.
  // The parameter's own reference keeps the component alive through its handlers.
  component->object_ = this;
  components_.push_back(component);
  world_->Register(*component);
  SyncComponent(*component, ActiveInHierarchy());
}

// --- transform ---

detail::Affine2 SceneObject::LocalMatrix() const {
  return detail::Affine2::FromTrs(localPosition_, localEuler_.z, localScale_);
}

detail::Affine2 SceneObject::ParentMatrix() const { return parent_ ? parent_->WorldMatrix() : detail::Affine2{}; }

// Applies the local transform first, then the parent's, recursing up to the root; the cost grows
// with depth.
detail::Affine2 SceneObject::WorldMatrix() const { return ParentMatrix() * LocalMatrix(); }

Vector3 SceneObject::Position() const { return ParentMatrix().Apply(localPosition_); }

void SceneObject::SetPosition(const Vector3& position) {
  Vector3 local;
  // When the parent's transform cannot be inverted, the local position stays as it was.
  if (ParentMatrix().ApplyInverse(position, local)) localPosition_ = local;
}

Vector3 SceneObject::EulerAngles() const {
  return parent_ ? parent_->EulerAngles() + localEuler_ : localEuler_;
}

void SceneObject::SetEulerAngles(const Vector3& degrees) {
  // Under a parent at 30 degrees, a world angle of 90 is stored as 60.
  localEuler_ = parent_ ? degrees - parent_->EulerAngles() : degrees;
}

Vector3 SceneObject::LossyScale() const {
  // Multiplies component by component and ignores rotation, so under an unevenly scaled parent a
  // rotated child's value only approximates its world matrix.
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void SceneObject::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Vector3 unit = axis.Normalized();
  if (unit == Vector3::Zero()) return;
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  // Rodrigues' rotation of the offset from the pivot.
  const Vector3 offset = Position() - point;
  // With axis +z, 90 degrees and offset (1, 0, 0), the cosine term vanishes and the cross product
  // gives (0, 1, 0).
  const Vector3 turned = offset * cosine + Vector3::Cross(unit, offset) * sine +
                         unit * (Vector3::Dot(unit, offset) * (1.0f - cosine));
  SetPosition(point + turned);
  // World angles are sums along the chain, so adding to the local angles turns the world angles by
  // the same amount.
  localEuler_ += unit * degrees;
}

Vector3 SceneObject::Forward() const {
  const Vector3 euler = EulerAngles();
  const double pitch = static_cast<double>(euler.x) * std::numbers::pi / 180.0;
  const double yaw = static_cast<double>(euler.y) * std::numbers::pi / 180.0;
  // Zero angles give (0, 0, 1), a yaw of 90 gives (1, 0, 0) and a pitch of 90 gives (0, -1, 0).
  // The z angle has no influence.
  return {static_cast<float>(std::sin(yaw) * std::cos(pitch)), static_cast<float>(-std::sin(pitch)),
          static_cast<float>(std::cos(yaw) * std::cos(pitch))};
}

Vector3 SceneObject::TransformPoint(const Vector3& local) const { return WorldMatrix().Apply(local); }

Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
  Vector3 local;
  WorldMatrix().ApplyInverse(world, local);
  return local;
}

bool SceneObject::ContainsWorldPoint(Vector2 world) const {
  if (size_.x <= 0.0f || size_.y <= 0.0f) return false;
  Vector3 local;
  // Testing in local space accounts for rotation and scale: a size of 4 by 2 covers local x from
  // -2 to 2 and y from -1 to 1.
  if (!WorldMatrix().ApplyInverse(Vector3(world, 0.0f), local)) return false;
  return std::abs(local.x) <= size_.x / 2 && std::abs(local.y) <= size_.y / 2;
}

bool SceneObject::ClipsChildren() const {
  for (const auto& component : components_) {
    // Looks at the components only; whether this object itself is active is not checked.
    if (!component->IsDestroyed() && component->Enabled() && component->ClipsChildren()) return true;
  }
  return false;
}

}  // namespace engine
