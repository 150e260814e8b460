/*
 * Keeps suspended coroutines in a list and resumes each when its wait is over. An awaitable calls
 * a Begin function while its coroutine suspends, recording in the shared state where to go on and
 * what to wait for. Tick tests that condition through Ready and passes the routine to Resume,
 * which runs it to its next wait or its end. Finished entries stay in the list until Tick or
 * StopAll erases them.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/Clock.h"

namespace engine {
namespace detail {
namespace {

// Clears the state before destroying the frame, because destructors of the routine's locals run
// here and may reach StopRoutine again, which must then find it finished. Awaited child Tasks live
// in their parent's frame, so destroying the root destroys them too.
void DestroyFrame(RoutineState& state) {
  state.finished = true;
  state.wait = RoutineState::Wait::None;
  state.resumePoint = {};
  auto root = std::exchange(state.root, {});
  auto until = std::move(state.until);
  state.until = nullptr;
  if (root) root.destroy();
}

void BeginWait(RoutineState& state, std::coroutine_handle<> at, RoutineState::Wait wait) {
  state.resumePoint = at;
  state.wait = wait;
  state.waitFrame = state.scheduler->GetClock().FrameCount();
}

}  // namespace

void BeginFrameWait(RoutineState& state, std::coroutine_handle<> at) { BeginWait(state, at, RoutineState::Wait::Frame); }

void BeginSecondsWait(RoutineState& state, std::coroutine_handle<> at, float seconds) {
  if (seconds <= 0.0f) {
    BeginFrameWait(state, at);
    return;
  }
  BeginWait(state, at, RoutineState::Wait::Seconds);
  state.deadline = state.scheduler->GetClock().Time() + static_cast<double>(seconds);
}

// Unlike the other waits, this one ignores waitFrame; Ready calls the predicate on each pass of
// Tick, so it may run several times in one frame.
void BeginUntilWait(RoutineState& state, std::coroutine_handle<> at, std::function<bool()> done) {
  BeginWait(state, at, RoutineState::Wait::Until);
  state.until = std::move(done);
}

void StopRoutine(RoutineState& state) {
  if (state.finished) return;
  if (state.executing) {
    // Its frame is on the stack right now; it is destroyed as soon as it suspends.
    state.stopRequested = true;
    return;
  }
  DestroyFrame(state);
  // Only matters during a Tick, which then makes another pass; the next Tick clears the flag
  // before its first pass.
  if (state.scheduler != nullptr) state.scheduler->NoteEnded();
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Task task) {
  if (!task.Valid()) return {};
  auto state = std::make_shared<detail::RoutineState>();
  auto root = task.Release();
  // Must be set before the first resume, since the awaitables find the state through the promise.
  root.promise().routine = state.get();
  state->root = root;
  state->resumePoint = root;
  state->owner = owner;
  state->scheduler = this;
  // Listed before it runs, so StopOwnedBy can already find it during its first step.
  routines_.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

bool RoutineScheduler::Ready(const detail::RoutineState& state) const {
  using Wait = detail::RoutineState::Wait;
  const auto frame = clock_->FrameCount();
  switch (state.wait) {
    case Wait::None:
      return false;
    case Wait::Frame:
      return frame > state.waitFrame;
    case Wait::Seconds:
      // With a 0.1f wait begun at time 0 and 60 frames per second, frame 6 is at 0.1 but the float
      // deadline is slightly above it; the tolerance keeps the wait from slipping to frame 7.
      return frame > state.waitFrame && clock_->Time() + kTimeTolerance >= state.deadline;
    case Wait::Until:
      return !state.until || state.until();
  }
  return false;
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineState>& state) {
  // The old wait is cleared before resuming because the coroutine records its next one while
  // suspending; clearing afterwards would lose it.
  auto at = std::exchange(state->resumePoint, {});
  state->wait = detail::RoutineState::Wait::None;
  state->until = nullptr;
  state->lastResumedFrame = clock_->FrameCount();
  state->executing = true;
  at.resume();
  state->executing = false;

  // The resumed handle may be a child's, so the end is judged by the root. A finished root stays
  // suspended at its final point, which keeps its promise readable.
  auto root = std::coroutine_handle<detail::TaskPromise>::from_address(state->root.address());
  if (root.done()) {
    if (auto error = root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Write(std::string("Routine ended by an exception: ") + e.what());
      } catch (...) {
        Log::Write("Routine ended by an exception");
      }
    }
    detail::DestroyFrame(*state);
    somethingEnded_ = true;
  } else if (state->stopRequested) {
    detail::DestroyFrame(*state);
    somethingEnded_ = true;
  }
}

void RoutineScheduler::Tick() {
  const auto frame = clock_->FrameCount();
  // The copy keeps the loop valid when a routine starts another; the new one is first examined in
  // the next Tick.
  const auto snapshot = routines_;
  // A routine that ends can release waiters earlier in the list; further passes let them go
  // on in this same frame. Each routine resumes at most once a frame, so this terminates.
  do {
    somethingEnded_ = false;
    for (const auto& state : snapshot) {
      if (state->finished || state->lastResumedFrame == frame) continue;
      if (Ready(*state)) Resume(state);
    }
  } while (somethingEnded_);
  std::erase_if(routines_, [](const auto& state) { return state->finished; });
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
  const auto snapshot = routines_;
  for (const auto& state : snapshot) {
    if (state->owner == &owner) {
      detail::StopRoutine(*state);
    }
  }
}

void RoutineScheduler::StopAll() {
  // A routine that is executing only gets a stop request here and stays listed until its frame is
  // destroyed.
  const auto snapshot = routines_;
  for (const auto& state : snapshot) detail::StopRoutine(*state);
  std::erase_if(routines_, [](const auto& state) { return state->finished; });
}

int RoutineScheduler::RunningCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const auto& state) { return !state->finished && !state->stopRequested; }));
}

}  // namespace engine
