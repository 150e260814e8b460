// The rules every card keeps: a table of cards that break one rule each, the Russian roots
// behind prefixes that the stems alone miss (the giveaways an editor found in the shipped
// cards), and Russian words of other roots that stay apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/curation/ClueRules.h"

namespace tools::curation {
namespace {

class ClueRulesTest : public ::testing::Test {
 protected:
  const StemCheck stems_;
  const ClueRules rules_{stems_};
};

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

TEST_F(ClueRulesTest, RootFormsDropPrefixesAndReadAlternationsAlike) {
  const std::vector<std::u16string> forms = RussianRoots::RootForms(u"проглатыва");
  EXPECT_NE(std::find(forms.begin(), forms.end(), u"глатыва"), forms.end());
  // A prefix that would leave fewer than three letters stays.
  EXPECT_EQ(RussianRoots::RootForms(u"сок"), (std::vector<std::u16string>{u"сак"}));
  // ливень, ливня: the vowel before the last consonant drops out.
  const std::vector<std::u16string> rain = RussianRoots::RootForms(u"ливен");
  EXPECT_NE(std::find(rain.begin(), rain.end(), u"ливн"), rain.end());
}

}  // namespace
}  // namespace tools::curation
