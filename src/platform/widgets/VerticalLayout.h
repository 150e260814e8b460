#pragma once
// A vertical list: places the active children of its object one under the other from the top
// of its rectangle down, `spacing` apart, each by its own rectangle height (times its scale),
// aligned left, centred or right. Arranges before the first frame and on every frame after, so
// children added or shown meanwhile fall into place; Arrange() does it at once.

#include "platform/core/ComponentOf.h"
#include "platform/widgets/LayoutAlignment.h"
#include "platform/widgets/LayoutPadding.h"

namespace engine {

class VerticalLayout : public ComponentOf<VerticalLayout> {
 public:
  VerticalLayout() = default;

  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  const LayoutPadding& Padding() const { return padding_; }
  void SetPadding(LayoutPadding padding) { padding_ = padding; }
  LayoutAlignment Alignment() const { return alignment_; }
  void SetAlignment(LayoutAlignment alignment) { alignment_ = alignment; }
  // When on, the box's rectangle height follows its content (padding included).
  bool FitHeight() const { return fitHeight_; }
  void SetFitHeight(bool on) { fitHeight_ = on; }

  // Places the children now; returns the height they take, padding included.
  float Arrange();

  void Start() override { Arrange(); }
  void Update() override { Arrange(); }

 private:
  float spacing_ = 0.0f;
  LayoutPadding padding_;
  LayoutAlignment alignment_ = LayoutAlignment::UpperCenter;
  bool fitHeight_ = false;
};

}  // namespace engine
