#pragma once
// The states of a letter tile or slot that its controller tells only by colours of its own: a
// traced tile's disc fills amber; an empty slot is a soft paper square inside its outline; a
// hinted letter is green with a small dot under it (colour is never the only sign). Each state
// shows only while the face rests white, so the controller's flashes still show through.

#include "game/play/LetterController.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

namespace scene {

// What both looks hold: the tile they show, and the fill over its face, under its letter.
class LetterLook : public engine::Component {
 public:
  engine::Ref<LetterController> Letter;
  engine::Ref<engine::SceneObject> Fill;

  void RemapRefs(const engine::RefRemap& remap) override;

 protected:
  // The face rests white: no flash of the controller's is showing.
  bool Resting() const;
};

// A ring tile's look: the traced disc fills while the letter has its selected colour.
class RingTileLook : public engine::ComponentOf<RingTileLook, LetterLook> {
 public:
  void Update() override;
};

// A slot's look: the empty square while the slot shows no letter, the hint's ink and dot.
class WordBarSlotLook : public engine::ComponentOf<WordBarSlotLook, LetterLook> {
 public:
  // The mark under a hinted letter, and the hinted letter's ink.
  engine::Ref<engine::SceneObject> HintDot;
  engine::Color HintInk = engine::Color::White();

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
