#include "scene/look/LetterPointerAim.h"

#include <cmath>
#include <numbers>

#include "platform/base/Text.h"

namespace scene {
namespace {

// Directions whose upward part exceeds this are turned aside, off the card above the ring.
constexpr float kUpward = 0.5f;
constexpr float kAsideDegrees = 60.0f;

LetterController* FirstLetterTile(const WordCirlceController& circle) {
  const WordItemController* card = circle.CurrentWordItem();
  if (card == nullptr || card->OriginalWord.empty()) return nullptr;
  const std::u16string word = engine::text::ToLower(engine::text::ToUtf16(card->OriginalWord));
  for (const auto& tile : circle.Letters) {
    if (!tile || !tile->Object()->ActiveSelf() || tile->AssociatedLetter().empty()) continue;
    if (engine::text::ToLower(engine::text::ToUtf16(tile->AssociatedLetter())) == word.substr(0, 1)) return tile.Get();
  }
  return nullptr;
}

}  // namespace

ENGINE_REFS(LetterPointerAim, Circle, Motion)

void LetterPointerAim::Update() {
  if (!Circle || !Motion || !Motion->Hand || !Circle->Pivot) return;
  LetterController* tile = FirstLetterTile(*Circle);
  if (tile == nullptr) return;
  const engine::Vector3 centre = Circle->Pivot->Position();
  const engine::Vector3 at = tile->Object()->Position();
  float dx = at.x - centre.x;
  float dy = at.y - centre.y;
  const float length = std::hypot(dx, dy);
  if (length <= 0.0f) return;
  dx /= length;
  dy /= length;
  if (dy > kUpward) {
    const float turn = (dx < 0.0f ? 1.0f : -1.0f) * kAsideDegrees * std::numbers::pi_v<float> / 180.0f;
    const float x = dx * std::cos(turn) - dy * std::sin(turn);
    dy = dx * std::sin(turn) + dy * std::cos(turn);
    dx = x;
  }
  const float radius = tile->Object()->Size().x / 2.0f * std::fabs(tile->Object()->LossyScale().x);
  const engine::Vector3 point{at.x + dx * (radius + Gap), at.y + dy * (radius + Gap), 0.0f};
  // The pointer's own object carries its scale and stands on the ring's centre.
  const engine::SceneObject& pointer = *Object();
  const float scale = std::fabs(pointer.LocalScale().x) > 0.0f ? pointer.LocalScale().x : 1.0f;
  const engine::Vector3 origin = pointer.Position();
  Motion->Rest = {(point.x - origin.x) / scale, (point.y - origin.y) / scale, 0.0f};
  // Bobbing in towards the tile and back.
  Motion->Travel = {-dx * Bob / scale, -dy * Bob / scale, 0.0f};
  // The arrow points along its -y: turn it so that -y points at the tile.
  const float degrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> - 90.0f;
  Motion->Hand->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace scene
