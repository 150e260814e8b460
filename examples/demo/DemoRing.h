#pragma once
// The demo's ring of letter tiles: a press on a tile starts a trace, entering further tiles adds
// them (entering the one before the last steps back), and a line runs through the traced tiles
// to the finger every frame. Releasing reports the traced word and flashes the ring.

#include "platform/core/ComponentOf.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineRenderer.h"
#include "platform/widgets/Text.h"

#include <string>
#include <vector>

namespace demo {

class DemoRing : public engine::ComponentOf<DemoRing> {
 public:
  std::vector<engine::Ref<engine::SceneObject>> tiles;  // filled by the scene, in ring order
  std::vector<std::string> letters;                     // one per tile
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::Text> wordLabel;
  engine::Ref<engine::Image> ringImage;

  // Pointer handlers forwarded by the tiles.
  void TilePressed(int index);
  void TileEntered(int index);
  void Released();
  // Moves every letter one tile on (the shuffle button).
  void Shuffle();

  // The letters traced so far.
  std::string Trace() const;
  const std::string& LastWord() const { return lastWord_; }
  bool Tracing() const { return tracing_; }

  void Update() override;

 private:
  void ShowTrace();
  engine::Task FlashAsync();

  std::vector<int> traced_;
  bool tracing_ = false;
  std::string lastWord_;
};

}  // namespace demo
