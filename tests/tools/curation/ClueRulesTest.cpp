// The rules every card keeps: a table of cards that break one rule each, the Russian roots
// behind prefixes that the stems alone miss (the giveaways an editor found in the shipped
// cards), and Russian words of other roots that stay apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/curation/CardReview.h"
#include "tools/curation/ClueRules.h"

namespace tools::curation {
namespace {

// Members are initialized in the order they are declared, and rules_ is built from stems_, so
// stems_ must stay first.
class ClueRulesTest : public ::testing::Test {
 protected:
  const StemCheck stems_;
  const ClueRules rules_{stems_};
};

// The broken rules are compared as a whole list, so a card must break exactly those named, in that
// order: the zoology card gives sentence before labels.
TEST_F(ClueRulesTest, NamesTheRuleEachCardBreaks) {
  const struct {
    const char* card;
    const char* answer;
    std::vector<std::string> others;
    std::vector<std::string> broken;
  } cases[] = {
      {"Pet that purrs", "cat", {"dog"}, {}},
      {"A pet that purrs and sleeps on the warm windowsill in the sun all day", "cat", {}, {"length"}},
      {"pet that purrs", "cat", {}, {"sentence"}},
      {"Pet that purrs in Paris", "cat", {}, {"sentence"}},
      {"(zoology) pet that purrs", "cat", {}, {"sentence", "labels"}},
      {"Pet, e.g. a tabby", "cat", {}, {"labels"}},
      {"Pet that purrs - a poet", "cat", {}, {"quotations"}},
      {"The \"purring\" pet", "cat", {}, {"quotations"}},
      {"Pet, like a kitty cat", "cat", {}, {"giveaway"}},
      {"Pet that scatters mice", "cat", {}, {"giveaway"}},
      {"Pet that chases dogs", "cat", {"dog"}, {"giveaway"}},
      {"Pet that hunts in the war", "cat", {}, {"family game"}},
      {"Warm pet that purrs", "cat", {}, {}},
      {"Мальчик по отношению к родителям.", "сын", {"дом"}, {}},
      {"Изображение святого, которому молятся.", "икона", {}, {"family game"}},
      {"Поток воды в Москве.", "река", {}, {"sentence"}},
  };
  for (const auto& c : cases) {
    // The level passed in holds the other answers and the card's own. That is how the card about
    // chasing dogs breaks the giveaway rule for cat: it names dog, another answer of the same
    // level.
    std::vector<std::string> level = c.others;
    level.push_back(c.answer);
    EXPECT_EQ(rules_.Broken(c.card, c.answer, level), c.broken) << c.card;
  }
}

TEST_F(ClueRulesTest, SeesRussianRootsBehindPrefixesAndAlternations) {
  const struct {
    const char* card;
    const char* answer;
  } giveaways[] = {
      {"Осеннее опадание листвы.", "листопад"},
      {"Полный сока.", "сочный"},
      {"Жидкость для питья.", "напиток"},
      {"Укреплённое место, защищённое стенами.", "крепость"},
      {"Мастер, выпекающий хлеб.", "пекарь"},
      {"Сильный проливной дождь.", "ливень"},
      {"Потайное место для хранения.", "тайник"},
      {"Количество жидкости, проглатываемое за один раз.", "глоток"},
      {"Танцовщица классического балета.", "балерина"},
      {"Обрамление из планок для картины или окна.", "рама"},
      {"Фигура, ограниченная окружностью.", "круг"},
      {"Время, когда осенью с деревьев летят жёлтые листья.", "листопад"},
  };
  for (const auto& g : giveaways) {
    EXPECT_TRUE(rules_.GivesAway(g.card, g.answer)) << g.answer << ": " << g.card;
  }
  // These clues mark where the check must stop. For пекарь, выпекающий gives the answer away but
  // печёт does not; for листопад, the clue with летят and листья is refused, while the one with
  // сбрасывают and наряд passes.
  const struct {
    const char* card;
    const char* answer;
  } fair[] = {
      {"Пора, когда осенью деревья сбрасывают жёлтый наряд.", "листопад"},
      {"Мастер, который печёт хлеб и булки.", "пекарь"},
      {"Столько воды, сколько можно выпить за один раз.", "глоток"},
      {"Очень сильный дождь.", "ливень"},
      {"Домашняя птица, которая несёт яйца.", "курица"},
  };
  for (const auto& f : fair) {
    EXPECT_FALSE(rules_.GivesAway(f.card, f.answer)) << f.answer << ": " << f.card;
  }
}

// Forms are spelled with о read as а, so сок becomes сак and проглатыва without its prefix becomes
// глатыва. In сок, dropping с as a prefix would leave the two letters ок, so the word has just one
// form.
TEST_F(ClueRulesTest, RootFormsDropPrefixesAndReadAlternationsAlike) {
  const std::vector<std::u16string> forms = RussianRoots::RootForms(u"проглатыва");
  EXPECT_NE(std::find(forms.begin(), forms.end(), u"глатыва"), forms.end());
  // A prefix that would leave fewer than three letters stays.
  EXPECT_EQ(RussianRoots::RootForms(u"сок"), (std::vector<std::u16string>{u"сак"}));
  // ливень, ливня: the vowel before the last consonant drops out.
  const std::vector<std::u16string> rain = RussianRoots::RootForms(u"ливен");
  // Only the presence of this form is checked, since a stem may have several.
  EXPECT_NE(std::find(rain.begin(), rain.end(), u"ливн"), rain.end());
}

// Builds a level whose Letters are its words joined in card order, which the table later shows as
// the ring: sleep and block give sleepblock. Each char becomes one letter, so the words must be
// ASCII; a Cyrillic letter in UTF-8 would turn into two.
std::shared_ptr<data::LevelCollection> Level(std::vector<std::pair<std::string, std::string>> cards) {
  auto level = std::make_shared<data::LevelCollection>();
  for (auto& [word, definition] : cards) {
    auto record = std::make_shared<data::SerializedWord>();
    record->word = word;
    record->defenition = definition;
    level->words.push_back(record);
    for (const char letter : word) level->Letters.push_back(static_cast<char16_t>(letter));
  }
  return level;
}

// Families are compared across levels, and the later answer carries the remark: asleep in level 2
// is named as family of sleep from level 1, while the row of sleep stays ok. Sharing letters is
// not enough, as block and lock show.
TEST_F(ClueRulesTest, ReviewNamesAnswersOfOneFamilyAcrossTheFile) {
  data::LocationCollection file;
  file.Locations.push_back(std::make_shared<data::Location>());
  file.Locations[0]->Levels = {Level({{"sleep", "Rest at night; gloss"}, {"block", "Chunk of wood"}}),
                               Level({{"asleep", "Not awake"}, {"lock", "It keeps a door shut"},
                                      {"hands", "Body parts with thumbs"}, {"hand", "Body part with a thumb"}})};
  // The frequency column is whatever text the callback returns; here it is the word's length, so
  // sleep shows 5 and asleep 6. The six rows follow the file's order, two from the first level and
  // then four from the second.
  const auto rows = ReviewCards(file, rules_, [](const std::string& word) { return std::to_string(word.size()); });
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].card, "Rest at night");
  EXPECT_EQ(rows[0].frequency, "5");
  EXPECT_EQ(rows[1].level, 1);
  EXPECT_EQ(rows[2].level, 2);
  EXPECT_EQ(rows[2].broken, (std::vector<std::string>{"family of sleep"}));
  EXPECT_TRUE(rows[3].broken.empty()) << "lock is not block's family";
  EXPECT_EQ(rows[5].broken, (std::vector<std::string>{"family of hands"}));
  // A row with no broken rules prints ok in the last column, and the card is the definition up to
  // its first semicolon.
  EXPECT_EQ(CardTableText({rows[0], rows[2]}),
            "chapter\tlevel\tanswer\tclue\tring\tfrequency\tchecks\n"
            "1\t1\tsleep\tRest at night\tsleepblock\t5\tok\n"
            "1\t2\tasleep\tNot awake\tasleeplockhandshand\t6\tfamily of sleep\n");
}

}  // namespace
}  // namespace tools::curation
