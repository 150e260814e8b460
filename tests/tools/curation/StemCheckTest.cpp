// The stem check on the cards players complained about, in both languages, and as the test a
// word passes to join a level.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tools/curation/StemCheck.h"

namespace tools::curation {
namespace {

std::shared_ptr<data::SerializedWord> Record(std::string word, std::string definition) {
  auto record = std::make_shared<data::SerializedWord>();
  record->word = std::move(word);
  record->defenition = std::move(definition);
  return record;
}

TEST(StemCheck, CardsGivingAnAnswerAwayByItsWordFamily) {
  const StemCheck stems;
  struct Case {
    const char* card;
    const char* answer;
    bool givesAway;
  };
  const Case cases[] = {
      {"covered with a layer of dust", "dusty", true},
      {"a more or less definite period of time", "times", true},
      {"the act of using", "use", true},
      {"a location other than here", "here", true},
      {"an open skin infection", "open", true},
      {"the star that is the source of sunlight", "sun", true},
      {"Производящий много шума.", "шум", true},
      {"Производящий много шума.", "шумный", true},
      {"Человек, желающий зла другим.", "злой", true},
      {"Жёлтый осенний лист.", "желтый", true},
      {"a domesticated canine", "dog", false},
      {"limited in size", "small", false},
      {"Большой праздничный вечер с танцами.", "бал", false},
      {"Отец отца или матери.", "дед", false},
  };
  for (const Case& c : cases) EXPECT_EQ(stems.GivesAway(c.card, c.answer), c.givesAway) << c.answer << ": " << c.card;
}

TEST(StemCheck, FamiliesAreEqualStemsOrAStemOfThreeLettersBeginningTheOther) {
  EXPECT_TRUE(StemCheck::SameFamily(u"art", u"art"));
  EXPECT_TRUE(StemCheck::SameFamily(u"dust", u"dusti"));
  EXPECT_TRUE(StemCheck::SameFamily(u"шумн", u"шум"));
  EXPECT_FALSE(StemCheck::SameFamily(u"зл", u"злобн"));  // злой and злобный: two-letter roots only when equal
  EXPECT_FALSE(StemCheck::SameFamily(u"here", u"there"));
  EXPECT_FALSE(StemCheck::SameFamily(u"", u""));
  EXPECT_EQ(StemCheck::CardOf("the card; an example"), "the card");
  EXPECT_EQ(StemCheck::CardOf("no separator"), "no separator");
}

TEST(StemCheck, AWordJoinsALevelOnlyWhenNothingThereGivesItOrAnotherAnswerAway) {
  const StemCheck stems;
  data::LevelCollection level;
  level.words = {Record("open", "affording unobstructed entrance and exit; the door was open")};
  // The card is the text before the first ";": a later part may name an answer.
  EXPECT_FALSE(stems.FitsLevel(*Record("sore", "an open skin infection"), level));
  EXPECT_TRUE(stems.FitsLevel(*Record("rose", "a shrub with prickly stems; an open rose"), level));
  EXPECT_FALSE(stems.FitsLevel(*Record("dusty", "covered with a layer of dust"), data::LevelCollection{}));

  data::LevelCollection russian;
  russian.words = {Record("шумный", "Производящий много шума.")};
  EXPECT_FALSE(stems.FitsLevel(*Record("шум", "Громкие беспорядочные звуки."), russian));
  EXPECT_TRUE(stems.FitsLevel(*Record("мышь", "Маленький серый грызун."), russian));
  // Two answers of one family: the first found gives the other away.
  EXPECT_FALSE(stems.FitsLevel(*Record("шумно", "Громко, со многими звуками."), russian));
}

}  // namespace
}  // namespace tools::curation
