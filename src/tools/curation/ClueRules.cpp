/*
 * Checks one card against the editorial rules and names those it breaks. Broken runs the checks in
 * a fixed order on the card's UTF-8 bytes or on its UTF-16 form, whichever the check needs, and
 * collects a name for each failure. Word-family and root matches are left to StemCheck and
 * RussianRoots through GivesAway, while the subject check compares whole words with a fixed list.
 * Nothing is changed by a check, so cards can be checked in any order.
 */
#include "tools/curation/ClueRules.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <span>

#include "platform/base/Text.h"

namespace tools::curation {
namespace {

constexpr std::string_view kLabels[] = {"(", ")", "`", "e.g.", "esp.", "etc."};
// The hyphen counts only with a space on both sides, so "well-known" passes while "Be brave -
// Anon" does not; the long dash counts anywhere.
constexpr std::string_view kQuotations[] = {"\"", "«", "»", "“", "”", "„", " - ", " -- ", "—"};

// Words whose subject a family game leaves out, lower case; one ending in "*" stands for every
// word it begins ("murder*": murderer), the others for themselves (and an English plural).
constexpr std::u16string_view kUnfitSubjects[] = {
    u"kill*",    u"murder*", u"death*",  u"dead",     u"dying",    u"corpse*",  u"war",      u"wars",
    u"gun",      u"weapon*", u"bullet*", u"bloodsh*",   u"crime*",   u"crimin*",  u"prison*",  u"jail*",
    u"steal*",   u"thief",   u"god",     u"church*",  u"pray*",    u"relig*",   u"sin",      u"divorc*",
    u"drunk*",   u"beer",    u"wine",    u"cigar*",   u"sex*",     u"bomb*",    u"убий*",    u"убив*",
    u"смерт*",   u"мёртв*",  u"мертв*",  u"войн*",    u"воен*",    u"воин*",    u"оруж*",    u"кровопрол*",
    u"пуля",   u"пули",     u"стрельб*", u"выстрел*",
    u"преступ*", u"тюрьм*",  u"краж*",   u"вор",      u"воры",     u"разбой*",  u"бог",      u"бога",
    u"богослуж*", u"церк*",  u"молит*",  u"моля*",  u"свят*",   u"монах*",   u"развод*",  u"пьян*",    u"водка",    u"вино",
    u"пиво",     u"табак*",  u"яд",      u"ядовит*"};

// Compares bytes and minds case: "etc." is found, "Etc." is not.
bool ContainsAny(std::string_view text, std::span<const std::string_view> needles) {
  return std::any_of(needles.begin(), needles.end(),
                     [&](std::string_view needle) { return text.find(needle) != std::string_view::npos; });
}

// Leading digits and punctuation are skipped to reach the first letter. "Large cat" passes; "large
// cat", "Large Cat" and a card with no letter at all fail.
bool InSentenceCase(const std::u16string& card) {
  std::size_t first = 0;
  while (first < card.size() && !u_isalpha(card[first])) ++first;
  if (first == card.size() || !u_isupper(card[first])) return false;
  return std::none_of(card.begin() + static_cast<std::ptrdiff_t>(first) + 1, card.end(),
                      [](char16_t c) { return u_isupper(c); });
}

}  // namespace

// Splits the card into runs of letters, so subjects match from the start of a word and never in
// its middle: "war" does not match "warm", while "killer" matches "kill*". An apostrophe ends a
// run, so "god's" is tested as "god" and "s".
bool ClueRules::UnfitForFamilies(std::string_view card) const {
  const std::u16string lower = engine::text::ToLower(engine::text::ToUtf16(card));
  std::size_t i = 0;
  while (i < lower.size()) {
    if (!u_isalpha(lower[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < lower.size() && u_isalpha(lower[end])) ++end;
    const std::u16string_view word(lower.data() + i, end - i);
    for (std::u16string_view subject : kUnfitSubjects) {
      // The star is only a marker and is cut off before the comparison. Without one, "gun" matches
      // "gun" and "guns" but not "gunsmith".
      const bool beginning = subject.ends_with(u'*');
      if (beginning ? word.starts_with(subject.substr(0, subject.size() - 1))
                    : (word == subject || word == std::u16string(subject) + u's')) {
        return true;
      }
    }
    i = end;
  }
  return false;
}

bool ClueRules::GivesAway(std::string_view card, std::string_view candidate) const {
  return stems_.GivesAway(card, candidate) || roots_.ShareRoot(card, candidate);
}

std::vector<std::string> ClueRules::Broken(std::string_view card, std::string_view answer,
                                           const std::vector<std::string>& levelAnswers) const {
  std::vector<std::string> broken;
  const std::u16string shown = engine::text::ToUtf16(card);
  // Measured in UTF-16 units, so a Cyrillic letter counts as one although it takes two bytes in
  // card; exactly 60 still passes.
  if (shown.size() > kLongestCard) broken.emplace_back("length");
  if (!InSentenceCase(shown)) broken.emplace_back("sentence");
  if (ContainsAny(card, kLabels)) broken.emplace_back("labels");
  if (ContainsAny(card, kQuotations)) broken.emplace_back("quotations");
  // Its own answer may not stand even inside another word; the others by word family or root.
  bool givesAway = engine::text::ToLower(shown).find(engine::text::ToLower(engine::text::ToUtf16(answer))) !=
                   std::u16string::npos;
  // Once one answer is given away the rest are not tested, and the rule is named once however many
  // answers the card betrays.
  for (const std::string& other : levelAnswers) givesAway = givesAway || GivesAway(card, other);
  if (givesAway) broken.emplace_back("giveaway");
  if (UnfitForFamilies(card)) broken.emplace_back("family game");
  return broken;
}

}  // namespace tools::curation
