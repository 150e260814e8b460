#pragma once
// What a level needs for the game to play it: three words, one per definition card; a ring of
// 5 to 8 letters; every word at least three letters long and traceable on the ring, each tile
// used once (letters compared without regard to case, as the word check does). The tools emit
// nothing else into a chapter file, and the game leaves out what breaks the rule.

#include <cstddef>
#include <optional>
#include <string>

#include "data/LevelCollection.h"

namespace data {

class PlayableLevel {
 public:
  static constexpr std::size_t kWordCount = 3;
  static constexpr std::size_t kShortestRing = 5;
  static constexpr std::size_t kLongestRing = 8;
  static constexpr std::size_t kShortestWord = 3;

  // What keeps the game from playing level ("word 2 \"cart\" cannot be traced on the ring");
  // nothing when it can be played.
  static std::optional<std::string> Fault(const LevelCollection& level);
  // The same, allowing the rings shorter than five letters that level generation keeps in its
  // pools (they are never dealt into chapters).
  static std::optional<std::string> PoolFault(const LevelCollection& level);

 private:
  static std::optional<std::string> Check(const LevelCollection& level, std::size_t shortestRing);
};

}  // namespace data
