#include "scene/look/ChapterListLimits.h"

#include <algorithm>

namespace scene {

ENGINE_REFS(ChapterListLimits, View, Layout)

void ChapterListLimits::Update() {
  if (!View || !Layout || !View->Content()) return;
  engine::SceneObject& content = *View->Content();
  const float windowTop = View->Object()->Size().y / 2.0f;
  const float boxTop = kTopY + content.Size().y / 2.0f;
  engine::LayoutPadding padding = Layout->Padding();
  // Rows start at the window's top while the box stands at kTopY; they move with the box.
  padding.top = boxTop - windowTop;
  Layout->SetPadding(padding);
  // At once, so rows made this frame stand in place before anyone can press them.
  Layout->Arrange();

  float rows = 0.0f;
  for (int i = 0; i < content.ChildCount(); ++i) {
    const engine::SceneObject* child = content.ChildAt(i);
    if (child->ActiveSelf() && !child->IsDestroyPending()) rows += child->Size().y * child->LocalScale().y + Layout->Spacing();
  }
  const float lowest = kTopY + std::max(0.0f, rows - View->Object()->Size().y);
  engine::Vector3 position = content.LocalPosition();
  const float clamped = std::clamp(position.y, kTopY, lowest);
  // The game's own scroll on opening is held to the rows as a drag is, so a drag never snaps
  // the list back into a range it had left.
  if (clamped != position.y) {
    position.y = clamped;
    content.SetLocalPosition(position);
  }
}

}  // namespace scene
