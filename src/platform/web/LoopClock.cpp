#include "platform/web/LoopClock.h"

#include <algorithm>

namespace engine::web {

LoopClock::LoopClock(double (*now)()) : now_(now), start_(now()) {}

void LoopClock::Tick() {
  double begin = due_ >= 0.0 ? due_ : now_();
  due_ = -1.0;
  if (frames_ == 0) {
    first_ = begin;
    delta_ = 0.0f;
  } else {
    begin = std::max(begin, last_);  // time never runs back, whatever the loop asked
    delta_ = static_cast<float>(begin - last_);
  }
  last_ = begin;
  time_ = begin - first_;
  ++frames_;
}

}  // namespace engine::web
