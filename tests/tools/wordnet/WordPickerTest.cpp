// The builder's choice of one answer word per lemma: which words qualify, which synsets count
// as numbers, and what the walk over a small database picks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/wordnet/WordNetDirectory.h"
#include "tools/wordnet/WordPicker.h"

namespace tools::wordnet {
namespace {

TEST(WordPicker, UsableWords) {
  struct Case {
    const char* word;
    bool usable;
  };
  const Case cases[] = {
      {"dog", true},        {"Paris", true},       {"a", true},         {"St.", true},
      {"o'clock", true},    {"domestic_dog", false}, {"bow-wow", false}, {"DNA", false},
      {"A", false},         {"", false},           {"3D", false},       {"b12", false},
      {"AT&T", false},      {"a(p)", false},       {"x:y", false},      {"say\"", false},
      {"|", false},         {"@home", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WordPicker::IsUsableWord(c.word), c.usable) << '"' << c.word << '"';
}

TEST(WordPicker, NumberSynsets) {
  struct Case {
    std::vector<std::string_view> words;
    bool digit;
  };
  const Case cases[] = {
      {{"three", "3", "III"}, true}, {{"zero", "0"}, false},       {{"+7"}, true},
      {{"-3"}, false},               {{"2147483647"}, true},       {{"2147483648"}, false},
      {{"trillion", "1000000000000"}, false},                      {{"3D"}, false},
      {{"dog"}, false},
  };
  for (const Case& c : cases) {
    Synset synset;
    synset.words = c.words;
    EXPECT_EQ(WordPicker::IsWordIsDigit(&synset), c.digit) << c.words.back();
  }
  EXPECT_FALSE(WordPicker::IsWordIsDigit(nullptr));
}

TEST(WordPicker, PicksTheFirstUsableWordOfTheFirstUsableSynsetPerLemma) {
  WordNetEngine reader;
  auto error = WordNetDirectory::Load(std::string(GLOSSRING_TEST_DATA_DIR) + "/tiny", reader);
  ASSERT_FALSE(error) << error->Text();
  std::vector<std::vector<const Synset*>> wordItems;
  for (std::string_view lemma : reader.AllWords()[PartOfSpeechIndex(PartOfSpeech::Noun)]) {
    wordItems.push_back(reader.GetSynSets(lemma));
  }
  std::vector<std::string> picked;
  for (const PickedWord& p : WordPicker::Pick(wordItems)) {
    picked.push_back(std::string(p.word) + "/" + std::string(PartOfSpeechName(p.synset->pos)));
  }
  // 3, iii, three: number synset only; bow-wow: hyphen and capitals only; bark: acronym noun,
  // served by its verb; bow: first synset refused, served by the next; beast, domestic_dog:
  // served by a synonym; city_of_light: capitalised word taken.
  EXPECT_EQ(picked, (std::vector<std::string>{"animal/Noun", "bark/Verb", "animal/Noun", "bow/Noun", "bow/Noun",
                                              "cat/Noun", "Paris/Noun", "dog/Noun", "dog/Noun", "entity/Noun",
                                              "frump/Noun", "git/Noun", "obscenity/Noun", "Paris/Noun", "cat/Noun",
                                              "obscenity/Noun"}));
}

TEST(WordPicker, LemmasWithoutSynsetsGiveNothing) {
  EXPECT_TRUE(WordPicker::Pick({}).empty());
  EXPECT_TRUE(WordPicker::Pick({{}, {nullptr}}).empty());
}

}  // namespace
}  // namespace tools::wordnet
