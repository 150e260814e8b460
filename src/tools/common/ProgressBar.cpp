/*
 * Redraws one terminal line in place: each drawing starts with a carriage return and ends without
 * a newline, so Finish has to end the line before other text goes to the stream.
 */
#include "tools/common/ProgressBar.h"

#include <unistd.h>

#include <utility>

namespace tools {
namespace {

constexpr int kBarWidth = 30;

bool IsTerminal(std::FILE* stream) { return stream != nullptr && ::isatty(::fileno(stream)) == 1; }

}  // namespace

ProgressBar::ProgressBar(std::string label, std::FILE* stream)
    : ProgressBar(std::move(label), stream, IsTerminal(stream)) {}

ProgressBar::ProgressBar(std::string label, std::FILE* stream, bool enabled)
    : label_(std::move(label)), stream_(stream), enabled_(enabled && stream != nullptr) {}

ProgressBar::~ProgressBar() { Finish(); }

void ProgressBar::Update(std::size_t done, std::size_t total) {
  if (!enabled_ || finished_) return;
  if (done > total) done = total;
  // An empty job counts as complete, which also avoids a division by zero. Otherwise the
  // percentage rounds down, so 199 of 200 still shows 99.
  const int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  Draw(percent, done, total);
}

void ProgressBar::Draw(int percent, std::size_t done, std::size_t total) {
  // Rounds down too: 50 percent fills 15 of the 30 cells, 99 percent fills 29.
  const int filled = percent * kBarWidth / 100;
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(kBarWidth - filled), '.');
  std::fprintf(stream_, "\r%s [%s] %3d%% (%zu/%zu)", label_.c_str(), bar.c_str(), percent, done, total);
  std::fflush(stream_);
  drawn_ = true;
}

void ProgressBar::Finish() {
  if (finished_) return;
  finished_ = true;
  if (enabled_ && drawn_) {
    std::fputc('\n', stream_);
    std::fflush(stream_);
  }
}

}  // namespace tools
