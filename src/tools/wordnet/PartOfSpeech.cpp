/*
 * Maps parts of speech to their names and file suffixes, and database letters back to parts of
 * speech.
 */
#include "tools/wordnet/PartOfSpeech.h"

namespace tools::wordnet {

std::string_view PartOfSpeechName(PartOfSpeech pos) {
  switch (pos) {
    case PartOfSpeech::Noun: return "Noun";
    case PartOfSpeech::Verb: return "Verb";
    case PartOfSpeech::Adjective: return "Adjective";
    case PartOfSpeech::Adverb: return "Adverb";
  }
  // Reached only by a value outside the four enumerators, which a cast can produce.
  return "Noun";
}

std::string_view PartOfSpeechFileSuffix(PartOfSpeech pos) {
  switch (pos) {
    case PartOfSpeech::Noun: return "noun";
    case PartOfSpeech::Verb: return "verb";
    case PartOfSpeech::Adjective: return "adj";
    case PartOfSpeech::Adverb: return "adv";
  }
  return "noun";
}

std::optional<PartOfSpeech> PartOfSpeechFromCode(char code) {
  switch (code) {
    case 'n': return PartOfSpeech::Noun;
    case 'v': return PartOfSpeech::Verb;
    case 'a':
    // The satellite distinction ends here; DataLineParser keeps it by testing the letter itself.
    case 's': return PartOfSpeech::Adjective;
    case 'r': return PartOfSpeech::Adverb;
    default: return std::nullopt;
  }
}

}  // namespace tools::wordnet
