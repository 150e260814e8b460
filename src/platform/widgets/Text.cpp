/*
 * Measures the label's text through TextMetrics and compares the result with its object's
 * rectangle, which counts as 0 x 0, and so sets no limit, when there is no object.
 */
#include "platform/widgets/Text.h"

#include "platform/core/SceneObject.h"
#include "platform/widgets/TextMetrics.h"

namespace engine {
namespace {

// Rounding slack so a text that exactly fills its box still fits.
constexpr float kFitSlack = 1e-3f;

}  // namespace

Vector2 Text::BoxSize() const {
  const SceneObject* object = Object();
  return object != nullptr ? object->Size() : Vector2{};
}

Vector2 Text::PreferredSize() const {
  const Vector2 box = BoxSize();
  TextLayoutRequest request;
  request.text = text_;
  request.font = font_;
  request.fontSize = fontSize_;
  // A wrap width of 0 asks for whole lines.
  request.wrapWidth = wrapLines_ ? box.x : 0.0f;
  return TextMetrics::Measure(request);
}

bool Text::IsTruncated() const {
  const Vector2 box = BoxSize();
  const Vector2 needed = PreferredSize();
  // In a box 100 high, a text needing 100.0005 still fits; one needing 100.01 does not.
  if (box.y > 0.0f && needed.y > box.y + kFitSlack) return true;
  if (!wrapLines_ && box.x > 0.0f && needed.x > box.x + kFitSlack) return true;
  return false;
}

}  // namespace engine
