// MainGameManager: the slow breathing and drifting of the menu background.
#include "game/flow/MainGameManager.h"
#include "platform/tween/Tweens.h"

engine::Task MainGameManager::PlayBackgroundAsync() {
  engine::tween::ShakeOptions drift;
  drift.vibrato = 1.0f;
  drift.randomness = 90.0f;
  drift.snapping = false;
  drift.fadeOut = false;
  // Each 500-second drift overlaps the next cycle's on purpose; one cycle lasts 250 seconds.
  while (screens_.MainBackGround) {
    engine::tween::ShakePosition(screens_.MainBackGround, 500.0f, 2.0f, drift);
    co_await engine::tween::Scale(screens_.MainBackGround, 1.25f, 125.0f);
    if (!screens_.MainBackGround) break;
    co_await engine::tween::Scale(screens_.MainBackGround, 1.0f, 125.0f);
  }
}
