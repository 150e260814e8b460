#pragma once
// The frame-rate read-out's text: 1 divided by the frame time, in 32-bit float arithmetic as
// the read-out has always shown it (a sixtieth of a second reads 59), truncated toward zero.

#include <optional>
#include <string>

namespace game {

// The text for a frame of that many seconds; nothing for a frame time of 0 or less.
std::optional<std::string> FrameRateReadout(float unscaledDeltaTime);

}  // namespace game
