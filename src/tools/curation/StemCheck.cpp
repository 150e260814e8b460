/*
 * Decides whether words are related by comparing their stems. StemsOf splits text into words and
 * stems each one, and SameFamily is the test on which all the other checks rest. GivesAway
 * compares two texts directly, while FitsLevel checks a candidate record against the members of a
 * level. The overloads that take record ids fill a cache even though they are const, so calls from
 * several threads on one object need outside locking.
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
  // At least two letters are left: "зло" loses its о and stops at "зл".
  static constexpr std::u16string_view kEndings = u"аеиоуыэюяьй";
  while (stem.size() > 2 && kEndings.find(stem.back()) != std::u16string_view::npos) stem.pop_back();
}

}  // namespace

StemCheck::StemCheck() : english_("english"), russian_("russian") {}

std::string_view StemCheck::CardOf(std::string_view definition) {
  return definition.substr(0, definition.find(';'));
}

// The order of the arguments does not matter. An empty stem matches nothing; otherwise it would be
// a prefix of every word.
bool StemCheck::SameFamily(std::u16string_view a, std::u16string_view b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  std::u16string_view shorter = a.size() < b.size() ? a : b;
  std::u16string_view longer = a.size() < b.size() ? b : a;
  return shorter.size() >= kShortestPrefixStem && longer.starts_with(shorter);
}

std::vector<std::u16string> StemCheck::StemsOf(std::string_view text) const {
  std::vector<std::u16string> stems;
  const std::u16string lower = engine::text::ToLower(engine::text::ToUtf16(text));
  std::size_t i = 0;
  while (i < lower.size()) {
    // Anything but a letter ends a word, so "well-known" gives two stems.
    if (!u_isalpha(lower[i])) {
      ++i;
      continue;
    }
    std::u16string word;
    bool cyrillic = false;
    for (; i < lower.size() && u_isalpha(lower[i]); ++i) {
      // Both spellings of a word, with ё or with е, must reach the stemmer as one.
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

StemCheck::RecordStems StemCheck::StemsOfRecord(const data::SerializedWord& record) const {
  return {StemsOf(record.word), StemsOf(CardOf(record.defenition))};
}

// Once an id has its slot the record is no longer looked at, so an id must stand for the same word
// and card for the life of this object.
const StemCheck::RecordStems& StemCheck::StemsOfRecord(std::size_t recordId, const data::SerializedWord& record) const {
  if (recordId >= stemsOfRecord_.size()) stemsOfRecord_.resize(recordId + 1, 0);
  std::uint32_t& slot = stemsOfRecord_[recordId];
  // A slot holds the index into stems_ plus one, leaving 0 for "not worked out yet". The first
  // text gets index 0 and slot 1.
  if (slot == 0) {
    std::string key = record.word;
    // The newline keeps word and card apart, so "ab" with "c" and "a" with "bc" get different
    // keys. Records with the same word and card share one entry.
    key += '\n';
    key += CardOf(record.defenition);
    auto [found, added] = stemsOfText_.try_emplace(std::move(key), static_cast<std::uint32_t>(stems_.size()));
    // The index stored above is the size of stems_ before this push, so nothing may be appended in
    // between.
    if (added) stems_.push_back(StemsOfRecord(record));
    slot = found->second + 1;
  }
  return stems_[slot - 1];
}

// Neither card may hint at the other's answer, and the answers may not be related. Two cards may
// share words with each other.
bool StemCheck::Fits(const RecordStems& candidate, const RecordStems& member) {
  return !AnyInFamily(candidate.card, member.answer) && !AnyInFamily(member.card, candidate.answer) &&
         !AnyInFamily(candidate.answer, member.answer);
}

bool StemCheck::FitsLevel(const data::SerializedWord& candidate, const data::LevelCollection& level) const {
  const RecordStems stems = StemsOfRecord(candidate);
  // A candidate whose own card gives it away fits no level, not even an empty one.
  if (AnyInFamily(stems.card, stems.answer)) return false;
  return std::all_of(level.words.begin(), level.words.end(), [&](const auto& member) {
    return !member || Fits(stems, StemsOfRecord(*member));
  });
}

bool StemCheck::FitsLevel(const data::LevelGenerator::JoinOffer& offer) const {
  // This reference stays in use while the loop may append to stems_, so that container must not
  // move its elements as it grows.
  const RecordStems& stems = StemsOfRecord(offer.recordId, offer.word);
  if (AnyInFamily(stems.card, stems.answer)) return false;
  for (std::size_t i = 0; i < offer.memberIds.size(); ++i) {
    // memberIds and level.words run in parallel: entry i of both must be the same member, and the
    // word must not be null.
    if (!Fits(stems, StemsOfRecord(offer.memberIds[i], *offer.level.words[i]))) return false;
  }
  return true;
}

}  // namespace tools::curation
