#pragma once
// One synset of the lexical database: its words in order, its gloss and its part of speech,
// plus the hypernym links the similarity measure climbs. Text views point into the reader's
// mapped files, and the lists into the reader's flat tables (one per range of a data file, not
// one per synset); all live as long as the reader.

#include <cstdint>
#include <span>
#include <string_view>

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
  std::span<const std::string_view> words;  // as the database spells them, adjective markers removed
  std::string_view gloss;                   // definition and examples, "; "-separated
  std::span<const SynsetLink> hypernyms;    // "@" and "@i" pointers
  std::span<const SynsetLink> usageDomains; // ";u" pointers (to "vulgarism", "ethnic slur", ...)
};

}  // namespace tools::wordnet
