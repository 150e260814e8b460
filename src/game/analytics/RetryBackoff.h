#pragma once
// How long an uploader waits after a failed attempt: a step that starts at the first delay, is
// doubled after each further failure up to a ceiling, and goes back to the first after a
// success. The wait itself is drawn at random between none and the step ("full jitter"), so
// that many devices that failed together do not all come back at the same moment.

#include <chrono>
#include <functional>

namespace analytics {

class RetryBackoff {
 public:
  using Duration = std::chrono::milliseconds;
  // A number drawn evenly from [0, 1].
  using Draw = std::function<double()>;

  RetryBackoff(Duration first = std::chrono::seconds(1), Duration ceiling = std::chrono::minutes(5), Draw draw = {})
      : first_(first), ceiling_(ceiling), next_(first), draw_(std::move(draw)) {}

  // The wait before the next attempt after a failure, at most the current step; the next step
  // is twice as long.
  Duration Failed();
  void Succeeded() { next_ = first_; }
  // The step the next failure draws its wait from.
  Duration Step() const { return next_; }

 private:
  Duration first_;
  Duration ceiling_;
  Duration next_;
  Draw draw_;  // empty: a generator of the thread's own
};

}  // namespace analytics
