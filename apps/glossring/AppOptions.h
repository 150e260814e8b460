#pragma once
// The command line of `glossring`: window or headless run, the driver, the seed, the store file,
// the language, the chapter file, and the window's size and renderer.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  bool drive = false;
  std::optional<std::uint64_t> seed;
  std::string store;     // empty: the default file in the user's data directory
  std::string language;  // "en" or "ru"; empty: the build language
  std::string chapters;  // replaces the shipped chapter file of the language
  int windowWidth = 540;
  int windowHeight = 960;
  long long quitAfterFrames = -1;  // >= 0: end after this many frames (smoke runs, timing)
  std::string screenshot;          // headless without the driver: write the last frame here
  std::string renderer = "auto";   // the window's renderer: "auto", "gpu" or "software"

  // Parses argv; on --help or a bad option prints to stdout/stderr and returns the exit code.
  static std::optional<AppOptions> Parse(int argc, char** argv, int& exitCode);
  // "WxH" with both sides in 100..8192; false when it is not.
  static bool ParseWindowSize(const std::string& text, int& width, int& height);
};

}  // namespace app
