#include "scene/look/RingFit.h"

namespace scene {

ENGINE_REFS(RingFit, Pivot, Tiles)

float RingFit::ShareFor(int letters) {
  // Eight tiles stand on two radii, every other one further out, which leaves the least room.
  if (letters >= 8) return 0.85f;
  if (letters == 7) return 0.92f;
  return 1.0f;
}

void RingFit::Update() {
  if (!Pivot) return;
  int letters = 0;
  for (const auto& tile : Tiles) {
    if (tile && tile->ActiveSelf()) ++letters;
  }
  const float scale = FullScale * ShareFor(letters);
  Pivot->SetLocalScale({scale, scale, scale});
}

}  // namespace scene
