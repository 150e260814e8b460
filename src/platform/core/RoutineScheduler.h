#pragma once
// Runs the routines of one world: starts them (to their first wait), resumes each at most
// once a frame, in the order they were started, when its wait is over, and stops them. A
// routine that ends or stops releases its waiters in the same frame.

#include <memory>
#include <vector>

#include "platform/core/RoutineHandle.h"
#include "platform/core/RoutineState.h"
#include "platform/core/Task.h"

namespace engine {

class Clock;
class Component;

class RoutineScheduler {
 public:
  // Tolerance for timed waits, far below a frame, so float durations land on their frame.
  static constexpr double kTimeTolerance = 1e-4;

  explicit RoutineScheduler(const Clock& clock) : clock_(&clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs task at once up to its first wait, owned by owner (may be null).
  RoutineHandle Start(Component* owner, Task task);
  // Resumes every routine whose wait is over (the routine step of a frame).
  void Tick();
  // Stops every routine owned by owner.
  void StopOwnedBy(const Component& owner);
  void StopAll();
  // Routines still running.
  int RunningCount() const;

  const Clock& GetClock() const { return *clock_; }
  // Tells the running Tick that a routine ended, so its waiters get another look this frame.
  void NoteEnded() { somethingEnded_ = true; }

 private:
  bool Ready(const detail::RoutineState& state) const;
  void Resume(const std::shared_ptr<detail::RoutineState>& state);

  const Clock* clock_;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  bool somethingEnded_ = false;
};

}  // namespace engine
