/*
 * Sets SIGXFSZ to ignored, so an oversized write returns EFBIG.
 */
#include "platform/store/FileSizeLimit.h"

#include <csignal>

namespace engine {

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace engine
