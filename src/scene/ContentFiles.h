#pragma once
// Finds the chapter files the game ships with. The build copies content/ next to the binary;
// a run from an unusual place falls back to the source tree so a fresh checkout still plays.

#include <filesystem>
#include <optional>
#include <string>

namespace scene {

class ContentFiles {
 public:
  // The shipped chapter file of a language code ("en" or "ru"): the copy next to the executable,
  // else the source tree's; the first of those paths when neither exists.
  static std::filesystem::path ChapterFile(const std::string& languageCode);
  // The whole file as text; nothing when it cannot be opened.
  [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& path);
};

}  // namespace scene
