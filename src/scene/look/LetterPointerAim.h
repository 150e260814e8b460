#pragma once
// Aims the circle step's arrow at the first letter of the word being demonstrated: beside that
// tile, outside the ring, pointing in at it, so it never covers a letter. Over the upper tiles,
// where the step's card sits above the ring, it comes in from the side.

#include "game/play/WordCirlceController.h"
#include "game/ui/TutorialPointerMotion.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"

namespace scene {

class LetterPointerAim : public engine::ComponentOf<LetterPointerAim> {
 public:
  engine::Ref<WordCirlceController> Circle;
  // The pointer's motion, whose hand is the arrow (its point at its origin, pointing along -y).
  engine::Ref<TutorialPointerMotion> Motion;
  // Design pixels between the arrow's point and the tile's edge, and how far the arrow bobs.
  float Gap = 12.0f;
  float Bob = 20.0f;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
