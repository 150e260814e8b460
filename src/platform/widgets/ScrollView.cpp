#include "platform/widgets/ScrollView.h"

#include <algorithm>

#include "platform/core/RefRemap.h"

namespace engine {
namespace {

// Allowed centre range on one axis for content of `length` in a window of `window`, with the
// content's leading edge (top, or left) at the window's when it is the smaller one.
float ClampAxis(float centre, float length, float window, bool leadingIsPositive) {
  const float slack = (length - window) / 2.0f;
  if (slack <= 0.0f) return leadingIsPositive ? -slack : slack;
  return std::clamp(centre, -slack, slack);
}

}  // namespace

Vector3 ScrollView::ClampedPosition(Vector3 position) const {
  const SceneObject* window = Object();
  const SceneObject* content = content_.Get();
  if (!clamped_ || window == nullptr || content == nullptr) return position;
  const Vector3 scale = content->LocalScale();
  const Vector2 length{content->Size().x * scale.x, content->Size().y * scale.y};
  const Vector2 view = window->Size();
  if (horizontal_) position.x = ClampAxis(position.x, length.x, view.x, false);
  if (vertical_) position.y = ClampAxis(position.y, length.y, view.y, true);
  return position;
}

void ScrollView::ScrollBy(Vector2 delta) {
  SceneObject* content = content_.Get();
  if (content == nullptr) return;
  Vector3 position = content->LocalPosition();
  if (horizontal_) position.x += delta.x;
  if (vertical_) position.y += delta.y;
  content->SetLocalPosition(ClampedPosition(position));
}

void ScrollView::OnBeginDrag(const PointerEvent&) { dragging_ = true; }

void ScrollView::OnDrag(const PointerEvent& event) {
  const SceneObject* window = Object();
  if (window == nullptr || !IsActiveAndEnabled()) return;
  // Screen pixels are world units with y down; the window's scale turns them into local units.
  const Vector3 scale = window->LossyScale();
  const float sx = scale.x != 0.0f ? scale.x : 1.0f;
  const float sy = scale.y != 0.0f ? scale.y : 1.0f;
  ScrollBy({event.delta.x / sx, -event.delta.y / sy});
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::RemapRefs(const RefRemap& remap) {
  Component::RemapRefs(remap);
  remap.Remap(content_);
}

}  // namespace engine
