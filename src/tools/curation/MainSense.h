#pragma once
// Which meaning of an English word a player thinks of first: among its noun and adjective
// senses the one tagged most often in the concordance texts (ties go to the noun, then to the
// lower sense number, which is the database's own frequency order), and, to tell words that are
// really verbs or adverbs, the most tagged sense over every part of speech.

#include <cstdint>
#include <string_view>

#include "tools/curation/TagCountList.h"
#include "tools/wordnet/Synset.h"

namespace tools::wordnet {
class WordNetEngine;
}

namespace tools::curation {

struct WordSenses {
  const wordnet::Synset* mainNounOrAdjective = nullptr;  // null: the word has no noun or adjective sense
  std::uint32_t mainTags = 0;
  const wordnet::Synset* mostTagged = nullptr;  // over every part of speech; null: no sense at all
  std::uint32_t mostTaggedTags = 0;
};

// True for a noun sense a player can picture: an animal, a made thing, a part of the body, a
// food, a place, a natural object, a person, a plant or a substance (by the sense's
// lexicographer file). Clues for these are the plainest, so they go into the first chapters.
bool IsConcrete(const wordnet::Synset& synset);

class MainSense {
 public:
  MainSense(const wordnet::WordNetEngine& reader, const TagCountList& tags) : reader_(reader), tags_(tags) {}

  WordSenses Of(std::string_view word) const;

 private:
  const wordnet::WordNetEngine& reader_;
  const TagCountList& tags_;
};

}  // namespace tools::curation
