/*
 * Lays out an object's active children in equal cells, measured from the rectangle's centre with y
 * upwards. Arrange collects the children, takes the row length from EffectiveColumns and aligns
 * the block across the width. It then sets each child's position and size.
 */
#include "platform/widgets/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/SceneObject.h"

namespace engine {

int GridLayout::EffectiveColumns() const {
  if (columns_ > 0) return columns_;
  const SceneObject* box = Object();
  if (box == nullptr) return 1;
  // One spacing is added because n cells have n - 1 gaps: width 320 without padding, cells of 100
  // and spacing 10 give 330 / 110 = 3 columns.
  const float room = box->Size().x - padding_.left - padding_.right + spacing_.x;
  const float pitch = cellSize_.x + spacing_.x;
  if (!(pitch > 0.0f) || !(room > 0.0f)) return 1;
  return std::max(1, static_cast<int>(std::floor(room / pitch + 1e-4f)));
}

void GridLayout::Arrange() {
  SceneObject* box = Object();
  if (box == nullptr) return;
  std::vector<SceneObject*> children;
  for (int i = 0; i < box->ChildCount(); ++i) {
    SceneObject* child = box->ChildAt(i);
    if (child != nullptr && child->ActiveSelf() && !child->IsDestroyPending()) children.push_back(child);
  }
  if (children.empty()) return;

  const Vector2 size = box->Size();
  const int columns = EffectiveColumns();
  // A single short row is aligned by its own width, not by that of all the columns.
  const int used = std::min(columns, static_cast<int>(children.size()));
  const float blockWidth = static_cast<float>(used) * cellSize_.x + static_cast<float>(used - 1) * spacing_.x;
  float left = 0.0f;
  switch (alignment_) {
    case LayoutAlignment::UpperLeft:
      left = -size.x / 2.0f + padding_.left;
      break;
    case LayoutAlignment::UpperCenter:
      left = -blockWidth / 2.0f + (padding_.left - padding_.right) / 2.0f;
      break;
    case LayoutAlignment::UpperRight:
      left = size.x / 2.0f - padding_.right - blockWidth;
      break;
  }
  const float top = size.y / 2.0f - padding_.top;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    SceneObject* child = children[i];
    Vector3 position = child->LocalPosition();
    // The half cell leads from the cell's left edge to its centre: with left -160, column 1 lands
    // at -160 + 110 + 50 = 0.
    position.x = left + static_cast<float>(column) * (cellSize_.x + spacing_.x) + cellSize_.x / 2.0f;
    position.y = top - static_cast<float>(row) * (cellSize_.y + spacing_.y) - cellSize_.y / 2.0f;
    child->SetLocalPosition(position);
    child->SetSize(cellSize_);
  }
}

}  // namespace engine
