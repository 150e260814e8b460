/*
 * Reads argv into an AppOptions with CLI11, then makes the checks that span options or need their
 * own parsing: the form of the window size, and that --drive comes with --headless. Parse hands
 * back options only when every check has passed. Otherwise it returns nullopt with exitCode set,
 * for the caller to return at once; on success exitCode is left untouched.
 */
#include "AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace app {

// Splits at the first 'x' and writes width and height only once both sides pass, so a refused text
// leaves the caller's values alone.
bool AppOptions::ParseWindowSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](std::string_view part, int& out) {
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    // from_chars stops at the first character that is no digit, so the end check refuses
    // "540x960x2": the second part reads 960 but leaves "x2" over.
    return error == std::errc() && end == part.data() + part.size() && out >= 100 && out <= 8192;
  };
  int w = 0;
  int h = 0;
  if (!number(std::string_view(text).substr(0, x), w) || !number(std::string_view(text).substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, int& exitCode) {
  AppOptions options;
  CLI::App cli{"Glossring: a definition word puzzle"};
  std::string window;
  std::uint64_t seed = 0;
  cli.add_flag("--headless", options.headless, "Run without a window or sound device, on the simulated clock");
  cli.add_flag("--drive", options.drive, "Read driver commands on standard input (with --headless)");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the random generator");
  cli.add_option("--store", options.store, "Key-value store file (default: $XDG_DATA_HOME/glossring/store.sqlite)");
  cli.add_option("--language", options.language, "Build language: en or ru")->check(CLI::IsMember({"en", "ru"}));
  cli.add_option("--chapters", options.chapters, "Chapter file replacing the shipped one");
  cli.add_option("--window", window, "Window size WxH (default 540x960)");
  // The range keeps negative counts out, so the default -1 can only mean that the option was not
  // given.
  cli.add_option("--quit-after-frames", options.quitAfterFrames, "End after this many frames")
      ->check(CLI::Range(0LL, 100'000'000LL));
  cli.add_option("--renderer", options.renderer,
                 "Window renderer: auto (GPU only on a real GPU), gpu or software (default auto)")
      ->check(CLI::IsMember({"auto", "gpu", "software"}));
  cli.add_option("--screenshot", options.screenshot, "Headless without --drive: write the last frame as a PNG");
  try {
    // --help arrives here as a ParseError too; exit prints the help and returns 0 for it.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    exitCode = cli.exit(error);
    return std::nullopt;
  }
  // The count, not the value, tells whether a seed was given, so --seed 0 is a real seed.
  if (seedOption->count() > 0) options.seed = seed;
  if (!window.empty() && !ParseWindowSize(window, options.windowWidth, options.windowHeight)) {
    std::cerr << "glossring: --window wants WIDTHxHEIGHT, each 100 to 8192, not " << window << "\n";
    exitCode = 2;
    return std::nullopt;
  }
  if (options.drive && !options.headless) {
    std::cerr << "glossring: --drive runs headless; add --headless\n";
    exitCode = 2;
    return std::nullopt;
  }
  return options;
}

}  // namespace app
