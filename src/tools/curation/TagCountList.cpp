/*
 * Read cuts the text into lines and adds each line's count to two maps, one by lemma and one by
 * sense, which Count and SenseCount then look up. Counts add up over repeated calls, as nothing is
 * cleared. A malformed line stops the reading, and the counts of the lines before it stay.
 */
#include "tools/curation/TagCountList.h"

#include <charconv>
#include <optional>

namespace tools::curation {
namespace {

std::optional<std::uint32_t> Number(std::string_view text) {
  std::uint32_t value = 0;
  auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits that fit 32 bits: "", "12x" and "-1" all give nullopt.
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The synset type digit after the "%" of a sense key; satellites (5) are adjectives.
std::optional<wordnet::PartOfSpeech> SenseKeyPartOfSpeech(char digit) {
  switch (digit) {
    case '1': return wordnet::PartOfSpeech::Noun;
    case '2': return wordnet::PartOfSpeech::Verb;
    case '3':
    case '5': return wordnet::PartOfSpeech::Adjective;
    case '4': return wordnet::PartOfSpeech::Adverb;
    default: return std::nullopt;
  }
}

}  // namespace

// Read stores and SenseCount looks up by this same key, so a change to its form must serve both.
std::string TagCountList::SenseKey(std::string_view lemma, wordnet::PartOfSpeech pos, std::uint32_t senseNumber) {
  std::string key(lemma);
  key += '%';
  key += static_cast<char>('0' + wordnet::PartOfSpeechIndex(pos));
  key += std::to_string(senseNumber);
  return key;
}

std::size_t TagCountList::Read(std::string_view text) {
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline takes all the remaining text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    // Blank lines are skipped but already counted, so the returned number matches the file.
    if (line.empty()) continue;
    std::size_t percent = line.find('%');
    std::size_t firstSpace = line.find(' ');
    std::size_t lastSpace = line.rfind(' ');
    // In "dog%1:05:00:: 1 42" the percent is at 3 and the spaces at 13 and 15, giving a noun,
    // sense 1, count 42. Equal first and last spaces mean a field is missing; an extra field
    // leaves a space inside the sense number, which Number refuses.
    if (percent == std::string_view::npos || percent == 0 || percent + 1 >= line.size() ||
        firstSpace == std::string_view::npos || firstSpace < percent || lastSpace == firstSpace) {
      return lineNumber;
    }
    std::optional<wordnet::PartOfSpeech> pos = SenseKeyPartOfSpeech(line[percent + 1]);
    std::optional<std::uint32_t> senseNumber = Number(line.substr(firstSpace + 1, lastSpace - firstSpace - 1));
    std::optional<std::uint32_t> count = Number(line.substr(lastSpace + 1));
    if (!pos || !senseNumber || !count) return lineNumber;
    std::string_view lemma = line.substr(0, percent);
    // Senses of one lemma add up here: counts of 42 and 3 make Count return 45.
    counts_[std::string(lemma)] += *count;
    senseCounts_[SenseKey(lemma, *pos, *senseNumber)] += *count;
  }
  return 0;
}

std::uint32_t TagCountList::Count(std::string_view lemma) const {
  auto found = counts_.find(std::string(lemma));
  return found == counts_.end() ? 0 : found->second;
}

std::uint32_t TagCountList::SenseCount(std::string_view lemma, wordnet::PartOfSpeech pos,
                                       std::uint32_t senseNumber) const {
  auto found = senseCounts_.find(SenseKey(lemma, pos, senseNumber));
  return found == senseCounts_.end() ? 0 : found->second;
}

}  // namespace tools::curation
