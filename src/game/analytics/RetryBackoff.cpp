/*
 * Hands out the stored wait, then doubles it: by default 1, 2, 4 and so on to 256, then 300
 * seconds.
 */
#include "game/analytics/RetryBackoff.h"

#include <algorithm>

namespace analytics {

RetryBackoff::Duration RetryBackoff::Failed() {
  const Duration wait = next_;
  next_ = std::min(ceiling_, next_ * 2);
  return wait;
}

}  // namespace analytics
