#pragma once
// Keeps a clear gap between the ring's tiles and between the tiles and the rim at every ring
// size: the circle lays the tiles out in the pivot's units (seven and eight a little further
// out, so their press squares keep apart), and the pivot's scale shrinks the whole ring (tiles
// and radii together) for seven and eight letters.

#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

namespace scene {

class RingFit : public engine::ComponentOf<RingFit> {
 public:
  engine::Ref<engine::SceneObject> Pivot;
  std::vector<engine::Ref<engine::SceneObject>> Tiles;
  // The pivot's scale for rings of up to six letters.
  float FullScale = 1.0f;

  // The share of FullScale a ring of that many letters is drawn at.
  static float ShareFor(int letters);

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
