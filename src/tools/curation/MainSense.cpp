#include "tools/curation/MainSense.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "tools/wordnet/WordNetEngine.h"

namespace tools::curation {

bool IsConcrete(const wordnet::Synset& synset) {
  // noun.animal 5, noun.artifact 6, noun.body 8, noun.food 13, noun.location 15, noun.object 17,
  // noun.person 18, noun.plant 20, noun.substance 27
  constexpr int kConcrete[] = {5, 6, 8, 13, 15, 17, 18, 20, 27};
  if (synset.pos != wordnet::PartOfSpeech::Noun) return false;
  return std::find(std::begin(kConcrete), std::end(kConcrete), synset.lexFile) != std::end(kConcrete);
}

WordSenses MainSense::Of(std::string_view word) const {
  WordSenses senses;
  bool anyNounOrAdjective = false;
  bool any = false;
  // Parts in noun, verb, adjective, adverb order, senses in index order: a strict "more tags"
  // keeps the earlier sense on a tie.
  for (wordnet::PartOfSpeech pos : wordnet::kAllPartsOfSpeech) {
    const std::array<wordnet::PartOfSpeech, 1> only = {pos};
    const bool nounOrAdjective = pos == wordnet::PartOfSpeech::Noun || pos == wordnet::PartOfSpeech::Adjective;
    std::uint32_t senseNumber = 0;
    for (const wordnet::Synset* synset : reader_.GetSynSets(word, only)) {
      const std::uint32_t tags = tags_.SenseCount(word, pos, ++senseNumber);
      if (!any || tags > senses.mostTaggedTags) {
        senses.mostTagged = synset;
        senses.mostTaggedTags = tags;
        any = true;
      }
      if (nounOrAdjective && (!anyNounOrAdjective || tags > senses.mainTags)) {
        senses.mainNounOrAdjective = synset;
        senses.mainTags = tags;
        anyNounOrAdjective = true;
      }
    }
  }
  return senses;
}

}  // namespace tools::curation
