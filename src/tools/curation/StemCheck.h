#pragma once
// Whether a definition card gives an answer away by its word family, in English and Russian,
// with the Snowball stemmers: a card shares a stem with an answer when one of its words stems to
// the answer's stem, or when the shorter of the two stems (three letters or more) begins the
// longer one, which also catches derived words ("dust" in a card for "dusty", "шума" next to
// "шумный"). Each word is stemmed in the language of its letters (Cyrillic: Russian), lower-cased,
// with ё read as е; a Russian stem also loses its final vowels (злой and зла share "зл").
// The card is what the player sees: the definition up to its first ";".

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/LevelCollection.h"
#include "data/LevelGenerator.h"
#include "data/SerializedWord.h"
#include "tools/curation/SnowballStemmer.h"

namespace tools::curation {

class StemCheck {
 public:
  // Shortest stem that counts when it only begins another one.
  static constexpr std::size_t kShortestPrefixStem = 3;

  StemCheck();

  // The definition up to its first ";" (all of it when it has none).
  static std::string_view CardOf(std::string_view definition);
  // True when a and b belong to one word family by the rule above.
  static bool SameFamily(std::u16string_view a, std::u16string_view b);

  // Stems of the words of text, in order (a word is a run of letters).
  std::vector<std::u16string> StemsOf(std::string_view text) const;
  // True when card shares a stem with answer.
  bool GivesAway(std::string_view card, std::string_view answer) const;
  // True when candidate's card gives neither its own answer nor a word of level away, no card of
  // level gives candidate away, and no answer of level is of candidate's family (a found "шум"
  // would give "шумный" away): the test a word passes to join a level.
  bool FitsLevel(const data::SerializedWord& candidate, const data::LevelCollection& level) const;
  // The same test as the level generator asks it. Each record is stemmed once, the first time
  // it is offered (records with equal word and card share their stems), and found again by its
  // place in the input: one check serves the runs over one input list.
  bool FitsLevel(const data::LevelGenerator::JoinOffer& offer) const;

 private:
  struct RecordStems {
    std::vector<std::u16string> answer;
    std::vector<std::u16string> card;
  };
  static bool AnyInFamily(const std::vector<std::u16string>& card, const std::vector<std::u16string>& answer);
  static bool Fits(const RecordStems& candidate, const RecordStems& member);
  RecordStems StemsOfRecord(const data::SerializedWord& record) const;
  const RecordStems& StemsOfRecord(std::size_t recordId, const data::SerializedWord& record) const;

  SnowballStemmer english_;
  SnowballStemmer russian_;
  // By record id: 1 + the index of the record's stems in stems_, 0 while not yet stemmed.
  mutable std::vector<std::uint32_t> stemsOfRecord_;
  mutable std::vector<RecordStems> stems_;
  // Word and card to their index in stems_, asked once per record.
  mutable std::unordered_map<std::string, std::uint32_t> stemsOfText_;
};

}  // namespace tools::curation
