#pragma once
// The ring role of a letter tile: the tile the player traces. It takes the pointer on its tile
// and hands the tile to the word circle, which keeps the trace.

#include "game/play/LetterController.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"

class RingTile : public engine::ComponentOf<RingTile> {
 public:
  // The tile on this object.
  engine::Ref<LetterController> Letter;

  // Bound to the tile's pointer pressed, entered and released; the release comes to the tile the
  // press began on, wherever the finger is lifted.
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  unsigned HandledPointerEvents() const override;

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  // Whether a trace may start on this tile.
  bool AllowLineDraw() const;
};
