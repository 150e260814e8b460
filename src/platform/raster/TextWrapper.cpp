/*
 * Splits text at newlines, then fills each line greedily with words while the measured width
 * allows. Whole candidate lines are measured rather than widths summed, so the measure may account
 * for how characters sit together. The unfinished line travels in current, which BreakLongWord
 * leaves holding the tail of a split word so that later words can join it.
 */
#include "platform/raster/TextWrapper.h"

namespace engine::raster {
namespace {

// Length of the UTF-8 sequence starting with lead byte c (1 for stray bytes, so nothing is skipped).
size_t SequenceLength(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

void BreakLongWord(std::string_view word, float width, const TextWrapper::Measure& measure,
                   std::vector<std::string>& lines, std::string& current) {
  size_t i = 0;
  while (i < word.size()) {
    // A sequence cut off by the end of the word is taken as far as it goes.
    const size_t n = std::min(SequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
    std::string candidate = current + std::string(word.substr(i, n));
    // A line takes at least one character even if that alone is too wide; otherwise an empty line
    // would be pushed first.
    if (!current.empty() && measure(candidate) > width) {
      lines.push_back(current);
      current = std::string(word.substr(i, n));
    } else {
      current = std::move(candidate);
    }
    i += n;
  }
}

void WrapParagraph(std::string_view paragraph, float width, const TextWrapper::Measure& measure,
                   std::vector<std::string>& lines) {
  std::string current;
  size_t start = 0;
  // The <= lets an empty paragraph, or one ending in a space, yield a last empty word.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    const std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
    // Leading spaces vanish here, as an empty word leaves an empty line empty; later double spaces
    // are kept while they fit.
    if (measure(candidate) <= width || (current.empty() && word.empty())) {
      current = candidate;
    } else if (!current.empty() && measure(word) <= width) {
      lines.push_back(current);
      current = std::string(word);
    } else {
      // A word wider than a line starts on a line of its own and breaks between characters.
      if (!current.empty()) lines.push_back(current);
      current.clear();
      // At width 5 and one unit a character, "ab abcdefg h" gives "ab", "abcde" and "fg h".
      BreakLongWord(word, width, measure, lines, current);
    }
    start = end + 1;
  }
  lines.push_back(current);
}

}  // namespace

std::vector<std::string> TextWrapper::Wrap(std::string_view utf8, float width, const Measure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Empty text still gives one empty line, and "a\n" gives two, "a" and an empty one.
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    const std::string_view paragraph = utf8.substr(start, end - start);
    if (width > 0.0f) {
      WrapParagraph(paragraph, width, measure, lines);
    } else {
      lines.emplace_back(paragraph);
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace engine::raster
