// MainGameManager: the slow breathing and drifting of the menu background.
#include "game/flow/MainGameManager.h"
#include "platform/core/Time.h"
#include "platform/tween/ReducedMotion.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

namespace {

// The breathing moves the backdrop by a small part of a pixel a frame, yet every band edge that
// crosses a row redraws and sends a frame. Its tweens therefore run on a runner of their own,
// stepped this many seconds at a time: the backdrop takes its next place a couple of times a
// second, along the same path and on the same schedule, and the frames between draw nothing new.
constexpr double kBreathStepSeconds = 0.5;

}  // namespace

engine::Task MainGameManager::PlayBackgroundAsync() {
  engine::tween::ShakeOptions drift;
  drift.vibrato = 1.0f;
  drift.randomness = 90.0f;
  drift.snapping = false;
  drift.fadeOut = false;
  engine::TweenRunner breathing;
  engine::Tween scale;
  bool outward = false;
  double due = 0.0;
  while (screens_.MainBackGround) {
    // With motion reduced the backdrop stands where it is until the player asks for motion again.
    if (!engine::tween::ReducedMotion()) {
      if (!scale.IsPlaying()) {
        // One cycle lasts 250 seconds: out, then back in. Each 500-second drift overlaps the next
        // cycle's on purpose.
        outward = !outward;
        engine::TweenRunner* previous = engine::TweenRunner::SetCurrent(&breathing);
        if (outward) engine::tween::ShakePosition(screens_.MainBackGround, 500.0f, 2.0f, drift);
        scale = engine::tween::Scale(screens_.MainBackGround, outward ? 1.25f : 1.0f, 125.0f);
        engine::TweenRunner::SetCurrent(previous);
        breathing.Step(0.0);  // starts now rather than a step later
      }
    }
    co_await engine::NextFrame{};
    if (engine::tween::ReducedMotion()) continue;
    due += engine::Time::DeltaTime();
    // A scale that ends here hands over to the next one at the top of the loop, in this frame.
    if (due >= kBreathStepSeconds) {
      breathing.Step(due);
      due = 0.0;
    }
  }
}
