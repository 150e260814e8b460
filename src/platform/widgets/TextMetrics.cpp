#include "platform/widgets/TextMetrics.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

TextMetrics::Hook& CurrentHook() {
  static TextMetrics::Hook hook;
  return hook;
}

// Code points of one line, split into words and the single spaces between them.
std::vector<std::size_t> WordLengths(std::string_view line) {
  std::vector<std::size_t> words;
  std::size_t current = 0;
  bool inWord = false;
  for (unsigned char c : line) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte: same code point
    if (c == ' ') {
      words.push_back(inWord ? current : 0);
      current = 0;
      inWord = false;
      continue;
    }
    ++current;
    inWord = true;
  }
  words.push_back(current);
  return words;
}

}  // namespace

void TextMetrics::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

Vector2 TextMetrics::Measure(const TextLayoutRequest& request) {
  if (const Hook& hook = CurrentHook()) return hook(request);
  return MeasureWithModel(request);
}

Vector2 TextMetrics::MeasureWithModel(const TextLayoutRequest& request) {
  if (request.text.empty() || request.fontSize <= 0.0f) return {};
  const float advance = kAdvancePerSize * request.fontSize;
  // Characters a line holds when wrapping; at least one so a narrow box still makes progress.
  const std::size_t perLine =
      request.wrapWidth > 0.0f ? std::max<std::size_t>(1, static_cast<std::size_t>(request.wrapWidth / advance + 1e-4f))
                               : 0;
  std::size_t lines = 0;
  std::size_t widest = 0;
  std::string_view rest = request.text;
  while (true) {
    const std::size_t newline = rest.find('\n');
    const std::string_view line = rest.substr(0, newline);
    std::size_t length = 0;  // code points on the line being filled
    ++lines;
    for (std::size_t word : WordLengths(line)) {
      const std::size_t withSpace = length == 0 ? word : length + 1 + word;
      if (perLine == 0 || withSpace <= perLine) {
        length = withSpace;
        continue;
      }
      if (length > 0) {
        widest = std::max(widest, length);
        ++lines;
      }
      // A word longer than a line fills whole lines and leaves its tail on the next.
      while (word > perLine) {
        widest = std::max(widest, perLine);
        ++lines;
        word -= perLine;
      }
      length = word;
    }
    widest = std::max(widest, length);
    if (newline == std::string_view::npos) break;
    rest.remove_prefix(newline + 1);
  }
  return {static_cast<float>(widest) * advance,
          static_cast<float>(lines) * kLineHeightPerSize * request.fontSize};
}

}  // namespace engine
