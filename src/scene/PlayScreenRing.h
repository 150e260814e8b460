#pragma once
// The ring of the play screen: a soft disc with a rim and a shadow, the Pivot at its centre and
// eight round letter tiles under it, Letter0 … Letter7, each catching the pointer.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class WordCirlceController;

namespace scene {

class PlayScreenRing {
 public:
  static constexpr int kTiles = 8;

  // Adds the ring to screen and gives circle its Pivot, tiles and trace settings.
  static void Build(const engine::Ref<engine::SceneObject>& screen, WordCirlceController& circle);
};

}  // namespace scene
