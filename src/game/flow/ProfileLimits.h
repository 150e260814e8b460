#pragma once
// What no real profile holds: a name of thousands of characters, more chapters than the chapter
// file has, a word with more revealed slots than a card has. Such a profile (hand-edited, or
// grown by a fault) would make every save write megabytes from the frame loop, so it is refused
// on load like an unreadable one.

#include <cstddef>
#include <optional>
#include <string>

#include "data/User.h"

namespace game {

struct ProfileLimits {
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;   // far beyond every chapter finished
  static constexpr std::size_t kMaxNameCharacters = 256;
  static constexpr std::size_t kChaptersWithoutAFile = 1000;  // when no chapter file is loaded
  static constexpr std::size_t kMaxLevelsPerChapter = 64;
  static constexpr std::size_t kMaxWordsPerLevel = 16;
  static constexpr std::size_t kMaxSlotsPerWord = 8;

  // Why user is more than a real profile holds, or nothing; chapters is the chapter file's count.
  static std::optional<std::string> Excess(const data::User& user, std::optional<std::size_t> chapters);
};

}  // namespace game
