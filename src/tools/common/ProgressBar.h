#pragma once
// A one-line progress bar for long tool steps. It draws only when its stream is a terminal, so
// piped or captured runs get no control characters and no extra lines.

#include <cstddef>
#include <cstdio>
#include <string>

namespace tools {

class ProgressBar {
 public:
  // Draws on stream (stderr by default) only when that stream is a terminal.
  explicit ProgressBar(std::string label, std::FILE* stream = stderr);
  // Same, with the terminal check decided by the caller (tests, --progress flags).
  ProgressBar(std::string label, std::FILE* stream, bool enabled);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // Shows done of total; redraws only when the shown percentage changes.
  void Update(std::size_t done, std::size_t total);
  // Ends the bar's line; later Updates do nothing. Called by the destructor when forgotten.
  void Finish();
  bool Enabled() const { return enabled_; }

 private:
  void Draw(int percent, std::size_t done, std::size_t total);

  std::string label_;
  std::FILE* stream_;
  bool enabled_;
  bool drawn_ = false;
  bool finished_ = false;
  int lastPercent_ = -1;
};

}  // namespace tools
