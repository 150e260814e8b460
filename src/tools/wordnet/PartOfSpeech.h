#pragma once
// The four parts of speech of the lexical database, in the order every lookup walks them
// (noun, verb, adjective, adverb), with the names written into word records.

#include <array>
#include <optional>
#include <string_view>

namespace tools::wordnet {

enum class PartOfSpeech { Noun = 0, Verb = 1, Adjective = 2, Adverb = 3 };

inline constexpr std::array<PartOfSpeech, 4> kAllPartsOfSpeech = {
    PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb};

// "Noun", "Verb", "Adjective" or "Adverb".
std::string_view PartOfSpeechName(PartOfSpeech pos);
// The file suffix of the part of speech: "noun", "verb", "adj", "adv".
std::string_view PartOfSpeechFileSuffix(PartOfSpeech pos);
// Maps a database code (n, v, a, s, r) to its part of speech; satellites are adjectives.
std::optional<PartOfSpeech> PartOfSpeechFromCode(char code);
inline int PartOfSpeechIndex(PartOfSpeech pos) { return static_cast<int>(pos); }

}  // namespace tools::wordnet
