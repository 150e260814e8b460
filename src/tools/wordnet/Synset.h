#pragma once
// One synset of the lexical database: its words in order, its gloss and its part of speech,
// plus the hypernym links the similarity measure climbs. Text views point into the reader's
// mapped files and live as long as the reader.

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/wordnet/PartOfSpeech.h"

namespace tools::wordnet {

struct SynsetLink {
  PartOfSpeech pos = PartOfSpeech::Noun;
  std::uint32_t offset = 0;
};

struct Synset {
  std::uint32_t offset = 0;  // byte offset in its data file, its identity within the part of speech
  PartOfSpeech pos = PartOfSpeech::Noun;
  bool satellite = false;    // an adjective satellite ("s" in the data file)
  int lexFile = 0;           // lexicographer file number
  std::vector<std::string_view> words;  // as the database spells them, adjective markers removed
  std::string_view gloss;               // definition and examples, "; "-separated
  std::vector<SynsetLink> hypernyms;    // "@" and "@i" pointers
  std::vector<SynsetLink> usageDomains; // ";u" pointers (to "vulgarism", "ethnic slur", ...)
};

}  // namespace tools::wordnet
