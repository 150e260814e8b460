#pragma once
// Book-keeping of one running routine, shared by the scheduler (which owns it) and the
// observing handles. Internal to the routine machinery.

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {
class Component;
class RoutineScheduler;
}  // namespace engine

namespace engine::detail {

struct RoutineState {
  enum class Wait { None, Frame, Seconds, Until };

  std::coroutine_handle<> root;         // the outermost Task's frame; owned here
  std::coroutine_handle<> resumePoint;  // innermost suspended Task
  Wait wait = Wait::None;
  std::int64_t waitFrame = 0;  // frame in which the wait began
  double deadline = 0.0;       // for Seconds: clock time at which it is over
  std::function<bool()> until;
  Component* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  bool executing = false;
  bool stopRequested = false;
  bool finished = false;
  std::int64_t lastResumedFrame = -1;
};

// Called by the awaitables from inside a suspending routine.
void BeginFrameWait(RoutineState& state, std::coroutine_handle<> at);
void BeginSecondsWait(RoutineState& state, std::coroutine_handle<> at, float seconds);
void BeginUntilWait(RoutineState& state, std::coroutine_handle<> at, std::function<bool()> done);
// Stops a routine: at once, or when it next suspends if it is running right now.
void StopRoutine(RoutineState& state);

}  // namespace engine::detail
