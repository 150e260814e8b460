/*
 * Turns pointer events from the tiles into a traced word. Press, enter and release edit a list of
 * tile indices, from which both the word and the line are derived. Update redraws the line from
 * that list, and a release stores the word, empties the list and starts the flash.
 */
#include "demo/DemoRing.h"

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace demo {

using engine::Color;

void DemoRing::TilePressed(int index) {
  traced_ = {index};
  tracing_ = true;
  ShowTrace();
}

void DemoRing::TileEntered(int index) {
  if (!tracing_) return;
  // With 0, 1, 2 traced, entering 1 matches the one before the last and leaves 0, 1. Entering 0
  // instead changes nothing, since a tile can be in the trace only once.
  if (traced_.size() >= 2 && traced_[traced_.size() - 2] == index) {
    traced_.pop_back();  // back onto the previous tile: take the last one off
  } else if (std::find(traced_.begin(), traced_.end(), index) == traced_.end()) {
    traced_.push_back(index);
  }
  ShowTrace();
}

void DemoRing::Released() {
  if (!tracing_) return;
  tracing_ = false;
  // The word has to be read before traced_ is cleared, because Trace builds it from those indices.
  // The label is not refreshed here, so it keeps showing the word during the flash.
  lastWord_ = Trace();
  engine::Log::Write("Traced " + lastWord_);
  traced_.clear();
  if (line) line->SetPositionCount(0);
  StartRoutine(FlashAsync());
}

void DemoRing::Shuffle() {
  if (letters.empty()) return;
  // The first letter goes to the end: G L O S S A becomes L O S S A G. The tiles stay where they
  // are and only their labels change, so an index in a trace now stands for another letter.
  std::rotate(letters.begin(), letters.begin() + 1, letters.end());
  for (size_t i = 0; i < tiles.size() && i < letters.size(); ++i) {
    if (!tiles[i]) continue;
    if (auto label = tiles[i]->GetComponentInChildren<engine::Text>()) label->SetText(letters[i]);
    engine::tween::ShakeScale(tiles[i], 0.3f, 0.15f);
  }
}

std::string DemoRing::Trace() const {
  std::string word;
  for (int index : traced_) {
    // An index with no letter adds nothing to the word.
    if (index >= 0 && static_cast<size_t>(index) < letters.size()) word += letters[static_cast<size_t>(index)];
  }
  return word;
}

void DemoRing::ShowTrace() {
  if (wordLabel) wordLabel->SetText(Trace());
}

void DemoRing::Update() {
  if (!line) return;
  if (!tracing_) {
    line->SetPositionCount(0);
    return;
  }
  // Through the traced tiles, then on to the finger.
  std::vector<engine::Vector3> points;
  for (int index : traced_) {
    if (tiles[static_cast<size_t>(index)]) points.push_back(tiles[static_cast<size_t>(index)]->Position());
  }
  const engine::Input& input = Object()->GetWorld().GetInput();
  // The first touch wins, and the mouse position is used only when there is no touch.
  const engine::Vector2 finger = input.FirstTouchPosition().value_or(input.MousePosition().XY());
  points.push_back(engine::Camera::Main().ScreenToWorld(engine::Vector3(finger, 0.0f)));
  line->SetPositions(std::move(points));
}

engine::Task DemoRing::FlashAsync() {
  if (!ringImage) co_return;
  const Color rest = ringImage->GetColor();
  co_await engine::tween::Color(ringImage, Color(1.0f, 1.0f, 1.0f, 0.45f), 0.1f);
  co_await engine::tween::Color(ringImage, rest, 0.25f);
  // A new trace may have begun while the two colour tweens ran; its word must not be wiped.
  if (wordLabel && !tracing_) wordLabel->SetText("");
}

}  // namespace demo
