/*
 * Passes a handle's calls on to the tween it shares with the runner; on an empty handle they do
 * nothing.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenRunner.h"

namespace engine {

Tween Tween::Play(std::shared_ptr<detail::TweenBase> core) {
  TweenRunner::Current().Add(core);
  return Tween(std::move(core));
}

Tween& Tween::SetDelay(float seconds) {
  // Once stepped, the tween may already have used up its delay, so later changes are ignored.
  if (core_ && !core_->WasAdvanced()) core_->SetDelay(seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->SetEase(ease);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_ && core_->IsPlaying()) core_->SetOnComplete(std::move(callback));
  return *this;
}

void Tween::Kill() {
  if (core_) core_->Kill();
}

}  // namespace engine
