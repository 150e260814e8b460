/*
 * Puts fixed questions about one word to a reader and formats the answers as text. The answers
 * hold pointers into the reader's synsets, so the reader must outlive them and not be reloaded
 * before they are described.
 */
#include "tools/wordnet/WordCheck.h"

#include <cstdio>

namespace tools::wordnet {
namespace {

std::string Words(const Synset& synset) {
  std::string words;
  for (std::string_view word : synset.words) {
    if (!words.empty()) words += ", ";
    words += word;
  }
  return words;
}

}  // namespace

WordCheck WordCheck::Ask(const WordNetEngine& reader, const std::string& word) {
  WordCheck check;
  check.synsets = reader.GetSynSets(word);
  check.mostCommonNoun = reader.GetMostCommonSynSet(word, PartOfSpeech::Noun);
  // A word without synsets leaves no pair to compare and gives 0; on a reader that is not loaded
  // every answer is likewise empty, null or 0.
  check.selfSimilarity = reader.GetWordSimilarity(word, word);
  return check;
}

std::string WordCheck::Describe(const std::string& word) const {
  std::string text = word + ": " + std::to_string(synsets.size()) + " synsets\n";
  for (const Synset* synset : synsets) {
    text += "  " + std::string(PartOfSpeechName(synset->pos)) + " [" + Words(*synset) + "] " +
            std::string(synset->gloss) + "\n";
  }
  text += "most common noun synset: " +
          (mostCommonNoun ? "[" + Words(*mostCommonNoun) + "] " + std::string(mostCommonNoun->gloss) : "none") + "\n";
  char similarity[32];
  std::snprintf(similarity, sizeof similarity, "%.3f", selfSimilarity);
  text += "similarity with itself: " + std::string(similarity) + "\n";
  return text;
}

}  // namespace tools::wordnet
