#pragma once
// How long an uploader waits after a failed attempt: the first delay, doubled after each further
// failure up to a ceiling, and back to the first after a success.

#include <chrono>

namespace analytics {

class RetryBackoff {
 public:
  using Duration = std::chrono::milliseconds;

  RetryBackoff(Duration first = std::chrono::seconds(1), Duration ceiling = std::chrono::minutes(5))
      : first_(first), ceiling_(ceiling), next_(first) {}

  // The wait before the next attempt after a failure; the one after it is twice as long.
  Duration Failed();
  void Succeeded() { next_ = first_; }

 private:
  Duration first_;
  Duration ceiling_;
  Duration next_;
};

}  // namespace analytics
