#pragma once
// A window onto a larger content object (a child of the scroll view's object): dragging moves
// the content along the enabled axes with the finger, and the content is drawn and touched only
// inside the scroll view's own rectangle. When clamped, the content cannot be pulled
// past its edges: it stays pinned to the top (and left) while it is smaller than the window.

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

class ScrollView : public ComponentOf<ScrollView> {
 public:
  ScrollView() = default;

  Ref<SceneObject> Content() const { return content_; }
  void SetContent(Ref<SceneObject> content) { content_ = std::move(content); }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  bool Clamped() const { return clamped_; }
  void SetClamped(bool on) { clamped_ = on; }
  bool IsDragging() const { return dragging_; }

  // Moves the content by `delta` in the scroll view's local units, on the enabled axes only,
  // then clamps when clamping is on.
  void ScrollBy(Vector2 delta);
  // The content's local position brought inside its allowed range (unchanged when unclamped).
  Vector3 ClampedPosition(Vector3 position) const;

  unsigned HandledPointerEvents() const override { return PointerEvents::AnyDrag; }
  bool ClipsChildren() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  Ref<SceneObject> content_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool clamped_ = true;
  bool dragging_ = false;
};

}  // namespace engine
