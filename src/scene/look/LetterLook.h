#pragma once
// The states of a letter tile or slot that its controller tells only by colours of its own: a
// traced tile's disc fills amber; an empty slot is a soft paper square inside its outline; a
// hinted letter is green with a small dot under it (colour is never the only sign). Each state
// shows only while the face rests white, so the controller's flashes still show through.

#include "game/play/LetterController.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

namespace scene {

class LetterLook : public engine::ComponentOf<LetterLook> {
 public:
  engine::Ref<LetterController> Letter;
  // Over the face, under the letter: the traced disc of a tile, the empty square of a slot.
  engine::Ref<engine::SceneObject> Fill;
  // A slot's mark under a hinted letter, and the hinted letter's ink.
  engine::Ref<engine::SceneObject> HintDot;
  engine::Color HintInk = engine::Color::White();

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
