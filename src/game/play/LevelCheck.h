#pragma once
// Whether a level from a chapter file can be played on this screen: at least one word, a ring that
// fits the tiles, and words of two letters or more that fit the slots and can be traced from the
// ring with each tile at most once (letters compared without case).

#include <cstddef>
#include <optional>
#include <string>

#include "data/LevelCollection.h"

class LevelCheck {
 public:
  // Why the level cannot be played, or nothing when it can.
  static std::optional<std::string> Problem(const data::LevelCollection& level, std::size_t tiles, std::size_t cards,
                                            std::size_t slots);
};
