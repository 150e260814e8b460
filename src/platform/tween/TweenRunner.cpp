#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/tween/TweenSystem.h"

namespace engine {
namespace {

TweenRunner*& CurrentRunner() {
  static TweenRunner* runner = nullptr;
  return runner;
}

}  // namespace

TweenRunner& TweenRunner::Current() {
  if (TweenRunner* runner = CurrentRunner()) return *runner;
  if (World::HasCurrent()) return TweenSystem::RunnerOf(World::Current());
  // Nothing steps this one: a tween made here would sit still for ever, so say so.
  static TweenRunner fallback;
  Log::Write("Tween: made with no world and no runner set; nothing will step it");
  return fallback;
}

TweenRunner* TweenRunner::SetCurrent(TweenRunner* runner) {
  TweenRunner* previous = CurrentRunner();
  CurrentRunner() = runner;
  return previous;
}

void TweenRunner::Add(std::shared_ptr<detail::TweenBase> tween) {
  if (tween) fresh_.push_back(std::move(tween));
}

void TweenRunner::Step(double dt) {
  // Tweens already running move on by the frame's time. Callbacks may add tweens; those land
  // in fresh_ and are handled below, never inside this loop's vector.
  std::vector<std::shared_ptr<detail::TweenBase>> running;
  running.swap(active_);
  for (const auto& tween : running) {
    if (!tween->IsAdopted()) tween->Advance(dt);
  }
  // New tweens (also those made by callbacks just now) take their first step, t = 0.
  while (!fresh_.empty()) {
    std::vector<std::shared_ptr<detail::TweenBase>> fresh;
    fresh.swap(fresh_);
    for (const auto& tween : fresh) {
      if (!tween->IsAdopted()) tween->Advance(0.0);
      running.push_back(tween);
    }
  }
  std::erase_if(running, [](const auto& tween) { return tween->IsAdopted() || tween->IsFinished(); });
  // Anything added to active_ meanwhile cannot happen (Add goes to fresh_), so just keep the rest.
  active_ = std::move(running);
}

void TweenRunner::KillAll() {
  std::vector<std::shared_ptr<detail::TweenBase>> all;
  all.swap(active_);
  all.insert(all.end(), fresh_.begin(), fresh_.end());
  fresh_.clear();
  for (const auto& tween : all) tween->Kill();
}

}  // namespace engine
