#pragma once
// What a routine can wait for: `co_await Seconds(0.5f)` (0 or less lasts until the next
// frame), `co_await NextFrame{}`, `co_await Until(predicate)` (checked at once, then once a
// frame; the tween library builds its awaitable tweens on it), `co_await routineHandle`,
// and `co_await OtherAsync()` to run a child Task to its end.

#include <functional>
#include <utility>

#include "platform/core/RoutineHandle.h"
#include "platform/core/RoutineState.h"
#include "platform/core/Task.h"

namespace engine {

struct Seconds {
  float seconds = 0.0f;
  explicit Seconds(float duration) : seconds(duration) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::TaskPromise> at) const {
    detail::BeginSecondsWait(*at.promise().routine, at, seconds);
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::TaskPromise> at) const {
    detail::BeginFrameWait(*at.promise().routine, at);
  }
  void await_resume() const noexcept {}
};

struct Until {
  std::function<bool()> done;
  explicit Until(std::function<bool()> predicate) : done(std::move(predicate)) {}

  bool await_ready() const { return !done || done(); }
  void await_suspend(std::coroutine_handle<detail::TaskPromise> at) const {
    detail::BeginUntilWait(*at.promise().routine, at, done);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
