#pragma once
// Observing handle of a started routine: ask whether it still runs, stop it (its frame is
// destroyed at once), or `co_await` it from another routine until it ended or was stopped.
// A handle never keeps a routine alive and can never resume one.

#include <memory>

#include "platform/core/RoutineState.h"
#include "platform/core/Task.h"

namespace engine {

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)), set_(true) {}

  // Whether the routine has neither ended nor been stopped.
  bool IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished && !state->stopRequested;
  }
  // Stops the routine if it runs; harmless otherwise.
  void Stop() const {
    if (auto state = state_.lock()) detail::StopRoutine(*state);
  }
  // Forgets the routine (does not stop it).
  void Reset() {
    state_.reset();
    set_ = false;
  }
  // True when the handle was given a routine (running or not) and not reset since.
  explicit operator bool() const { return set_; }
  bool operator==(const RoutineHandle& other) const {
    return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
  }

  struct Awaiter {
    std::weak_ptr<detail::RoutineState> state;
    static bool Over(const std::weak_ptr<detail::RoutineState>& weak) {
      auto locked = weak.lock();
      return !locked || locked->finished || locked->stopRequested;
    }
    bool await_ready() const { return Over(state); }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> at) const {
      detail::BeginUntilWait(*at.promise().routine, at, [weak = state] { return Over(weak); });
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::weak_ptr<detail::RoutineState> state_;
  bool set_ = false;
};

}  // namespace engine
