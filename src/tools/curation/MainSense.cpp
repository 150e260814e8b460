#include "tools/curation/MainSense.h"

#include <array>

#include "tools/wordnet/WordNetEngine.h"

namespace tools::curation {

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
