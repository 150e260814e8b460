/*
 * Stacks the object's active children in two passes: the first adds up the height they need, the
 * second places them from the top down. Between the two the box may be resized, so placement uses
 * the new height.
 */
#include "platform/widgets/VerticalLayout.h"

#include <vector>

#include "platform/core/SceneObject.h"

namespace engine {

float VerticalLayout::Arrange() {
  SceneObject* box = Object();
  if (box == nullptr) return 0.0f;
  std::vector<SceneObject*> children;
  for (int i = 0; i < box->ChildCount(); ++i) {
    SceneObject* child = box->ChildAt(i);
    if (child != nullptr && child->ActiveSelf() && !child->IsDestroyPending()) children.push_back(child);
  }
  float needed = padding_.top + padding_.bottom;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Spacing counts only between children: three of height 10 with spacing 5 need 40 plus
    // padding.
    needed += children[i]->Size().y * children[i]->LocalScale().y + (i > 0 ? spacing_ : 0.0f);
  }

  Vector2 size = box->Size();
  if (fitHeight_ && needed != size.y) {
    // The rectangle is centred on the position: move it so that its top edge stays put.
    Vector3 position = box->LocalPosition();
    // Growing from 100 to 140 at scale 1 lowers the centre by 20. The box's scale turns its own
    // units into its parent's, in which its position is given.
    position.y -= (needed - size.y) / 2.0f * box->LocalScale().y;
    box->SetLocalPosition(position);
    size.y = needed;
    box->SetSize(size);
  }

  // Child positions are measured from the box's centre with y up, so the top edge is at half the
  // height.
  float top = size.y / 2.0f - padding_.top;
  for (SceneObject* child : children) {
    const Vector3 scale = child->LocalScale();
    const float height = child->Size().y * scale.y;
    const float width = child->Size().x * scale.x;
    Vector3 position = child->LocalPosition();
    position.y = top - height / 2.0f;
    switch (alignment_) {
      case LayoutAlignment::UpperLeft:
        position.x = -size.x / 2.0f + padding_.left + width / 2.0f;
        break;
      case LayoutAlignment::UpperCenter:
        // Uneven padding shifts the middle: left 20 and right 10 give x = 5.
        position.x = (padding_.left - padding_.right) / 2.0f;
        break;
      case LayoutAlignment::UpperRight:
        position.x = size.x / 2.0f - padding_.right - width / 2.0f;
        break;
    }
    child->SetLocalPosition(position);
    top -= height + spacing_;
  }
  return needed;
}

}  // namespace engine
