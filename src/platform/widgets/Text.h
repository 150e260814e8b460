#pragma once
// A text label: UTF-8 text in a font asset at a size, colour and alignment, laid out inside its
// object's rectangle (lines wrap at its width unless wrapping is off). IsTruncated says that the
// text no longer fits that rectangle, measured through TextMetrics (a model, or the renderer's
// real font metrics once it installs them).

#include <string>

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public ComponentOf<Text> {
 public:
  Text() = default;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // Font asset name.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  // Lines break at the rectangle's width (on by default); off, each line stays whole.
  bool WrapLines() const { return wrapLines_; }
  void SetWrapLines(bool wrap) { wrapLines_ = wrap; }

  // Size the laid-out text takes (wrapped at the rectangle's width when wrapping).
  Vector2 PreferredSize() const;
  // Whether the text no longer fits its object's rectangle: taller than it, or wider when lines
  // do not wrap. An axis of the rectangle that is 0 or less sets no limit.
  bool IsTruncated() const;

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  bool IsRaycastTarget() const override { return raycastTarget_; }

 private:
  Vector2 BoxSize() const;

  std::string text_;
  std::string font_;
  float fontSize_ = 14.0f;
  Color color_ = Color::Black();
  TextAlignment alignment_ = TextAlignment::UpperLeft;
  bool wrapLines_ = true;
  // Labels sit on buttons and tiles; they should not take the press from them.
  bool raycastTarget_ = false;
};

}  // namespace engine
