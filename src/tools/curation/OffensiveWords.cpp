/*
 * Joins three tests with a short-circuiting or: the word against a fixed list, marker text inside
 * the caller's gloss, and a walk over the word's synsets. The first two are static and need no
 * reader. The walk applies the same gloss test to each synset, then follows its usage-domain
 * links.
 */
#include "tools/curation/OffensiveWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "tools/wordnet/WordNetEngine.h"

namespace tools::curation {
namespace {

// Vulgar words and slurs that glosses do not always label; kept short on purpose.
constexpr std::array<std::string_view, 43> kOwnList = {
    "arse",  "arsehole", "asshole", "bastard", "bitch",  "bollocks", "boob",   "boobs",  "bugger", "chink",
    "cock",  "coon",     "crap",    "cunt",    "dago",   "damn",     "damned", "dick",   "dyke",   "fag",
    "faggot", "fuck",    "goddamn",
    "gook",  "honky",    "kike",    "nigger",  "piss",   "prick",    "pussy",  "queer",  "retard", "shit",
    "slut",  "spastic",  "spic",    "tit",     "tits",   "twat",     "wank",   "wanker", "whore",  "wop"};

// Words of the usage-domain synsets that mark a sense as unfit.
constexpr std::array<std::string_view, 8> kOffensiveDomains = {
    "ethnic_slur", "vulgarism", "obscenity", "profanity", "disparagement", "derogation", "dirty_word", "swearword"};

// Looked for anywhere inside a lower-cased gloss, so entries must be lower case themselves.
constexpr std::array<std::string_view, 9> kGlossMarkers = {
    "offensive", "vulgar", "derogatory", "ethnic slur", "obscene", "disparaging", "slur", "profane", "insulting"};

// std::tolower is undefined for negative values other than EOF, and a UTF-8 byte above 127 can be
// negative as a plain char, hence the cast to unsigned char.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

// Compares the whole word: "Damn" matches once lower-cased, "scrap" does not match "crap".
bool OffensiveWords::OnOwnList(std::string_view word) {
  std::string lower = Lower(word);
  return std::find(kOwnList.begin(), kOwnList.end(), lower) != kOwnList.end();
}

bool OffensiveWords::GlossSaysOffensive(std::string_view gloss) {
  std::string lower = Lower(gloss);
  return std::any_of(kGlossMarkers.begin(), kGlossMarkers.end(),
                     [&](std::string_view marker) { return lower.find(marker) != std::string::npos; });
}

bool OffensiveWords::DatabaseSaysOffensive(std::string_view word) const {
  if (reader_ == nullptr) return false;
  for (const wordnet::Synset* synset : reader_->GetSynSets(word)) {
    if (GlossSaysOffensive(synset->gloss)) return true;
    for (const wordnet::SynsetLink& link : synset->usageDomains) {
      const wordnet::Synset* domain = reader_->FindSynset(link.pos, link.offset);
      // A link that leads to no synset is skipped, and the remaining links still count.
      if (domain == nullptr) continue;
      for (std::string_view domainWord : domain->words) {
        // Domain words are compared exactly as the database spells them, with no lower-casing.
        if (std::find(kOffensiveDomains.begin(), kOffensiveDomains.end(), domainWord) != kOffensiveDomains.end()) {
          return true;
        }
      }
    }
  }
  return false;
}

bool OffensiveWords::IsOffensive(std::string_view word, std::string_view gloss) const {
  // The database walk comes last, so it runs only when both text tests find nothing.
  return OnOwnList(word) || GlossSaysOffensive(gloss) || DatabaseSaysOffensive(word);
}

}  // namespace tools::curation
