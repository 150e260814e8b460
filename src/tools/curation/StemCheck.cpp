/*
 * Turns texts into lists of stems and compares every stem of one list with those of the other
 * until a pair matches. GivesAway stems both texts on each call, while FitsLevel takes its stems
 * from a cache keyed by word and card. The const methods still change that cache and the stemmers'
 * buffers, so one object must not serve two threads at once.
 */
#include "tools/curation/StemCheck.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "platform/base/Text.h"

namespace tools::curation {
namespace {

bool IsCyrillic(char16_t c) { return c >= 0x0400 && c <= 0x04FF; }

// The Russian stemmer keeps the ending of short words ("зло" from злой, "зла"); without its
// final vowels, soft sign and й a stem comes down to the root the two forms share.
void TrimRussianEnding(std::u16string& stem) {
  // Several letters may go, but two remain: "зло" becomes "зл", while "ия" is left as it is.
  static constexpr std::u16string_view kEndings = u"аеиоуыэюяьй";
  while (stem.size() > 2 && kEndings.find(stem.back()) != std::u16string_view::npos) stem.pop_back();
}

}  // namespace

StemCheck::StemCheck() : english_("english"), russian_("russian") {}

std::string_view StemCheck::CardOf(std::string_view definition) {
  // Without a ";" find gives npos, which substr takes as the whole text. The result points into
  // definition.
  return definition.substr(0, definition.find(';'));
}

bool StemCheck::SameFamily(std::u16string_view a, std::u16string_view b) {
  // Tested before equality, or two empty stems would count as one family.
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  std::u16string_view shorter = a.size() < b.size() ? a : b;
  std::u16string_view longer = a.size() < b.size() ? b : a;
  // "dust" begins "dusti" and has four letters, so they match; "зл" has two and matches only an
  // equal stem.
  return shorter.size() >= kShortestPrefixStem && longer.starts_with(shorter);
}

std::vector<std::u16string> StemCheck::StemsOf(std::string_view text) const {
  std::vector<std::u16string> stems;
  const std::u16string lower = engine::text::ToLower(engine::text::ToUtf16(text));
  std::size_t i = 0;
  while (i < lower.size()) {
    // Anything but a letter parts words, so "don't" gives "don" and "t".
    if (!u_isalpha(lower[i])) {
      ++i;
      continue;
    }
    std::u16string word;
    bool cyrillic = false;
    for (; i < lower.size() && u_isalpha(lower[i]); ++i) {
      const char16_t c = lower[i] == u'ё' ? u'е' : lower[i];
      cyrillic = cyrillic || IsCyrillic(c);
      word += c;
    }
    // A single Cyrillic letter sends the whole word to the Russian stemmer.
    const SnowballStemmer& stemmer = cyrillic ? russian_ : english_;
    std::u16string stem = engine::text::ToUtf16(stemmer.Stem(engine::text::ToUtf8(word)));
    if (cyrillic) TrimRussianEnding(stem);
    stems.push_back(std::move(stem));
  }
  return stems;
}

bool StemCheck::AnyInFamily(const std::vector<std::u16string>& card, const std::vector<std::u16string>& answer) {
  return std::any_of(card.begin(), card.end(), [&](const std::u16string& cardStem) {
    return std::any_of(answer.begin(), answer.end(),
                       [&](const std::u16string& answerStem) { return SameFamily(cardStem, answerStem); });
  });
}

bool StemCheck::GivesAway(std::string_view card, std::string_view answer) const {
  return AnyInFamily(StemsOf(card), StemsOf(answer));
}

const StemCheck::RecordStems& StemCheck::StemsOfRecord(const data::SerializedWord& record) const {
  std::string_view card = CardOf(record.defenition);
  std::string key = record.word;
  // The newline keeps "ab" with card "c" apart from "a" with card "bc".
  key += '\n';
  key += card;
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;
  return cache_.emplace(std::move(key), RecordStems{StemsOf(record.word), StemsOf(card)}).first->second;
}

bool StemCheck::FitsLevel(const data::SerializedWord& candidate, const data::LevelCollection& level) const {
  // This reference outlives the insertions made in the loop: an unordered_map keeps its elements
  // in place when it rehashes.
  const RecordStems& stems = StemsOfRecord(candidate);
  if (AnyInFamily(stems.card, stems.answer)) return false;
  for (const auto& member : level.words) {
    if (!member) continue;
    const RecordStems& other = StemsOfRecord(*member);
    // Two cards are never compared with each other, so they may share words.
    if (AnyInFamily(stems.card, other.answer) || AnyInFamily(other.card, stems.answer) ||
        AnyInFamily(stems.answer, other.answer)) {
      return false;
    }
  }
  return true;
}

}  // namespace tools::curation
