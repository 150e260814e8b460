// The reader over the synthetic database in data/tiny: lemma groups, lookups in every part of
// speech, adjective markers, glosses, most common senses and the hypernym similarity.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/wordnet/WordNetDirectory.h"

namespace tools::wordnet {
namespace {

// Runs lookups on a WordNetEngine and compares the answers with values fixed by small data sets.
// The fixture loads a fresh reader_ from the tiny directory before each of its tests, so no reader
// state passes from one test to the next. The two tests outside the fixture build their own
// reader, one from in-memory text and one from nothing. Sources are added first, Load then parses
// them, and the queries follow.
class WordNetEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Load hands back an error on failure and an empty value on success. A fatal assertion in
    // SetUp makes gtest skip the test body, so no test queries a half-filled reader.
    auto error = WordNetDirectory::Load(std::string(GLOSSRING_TEST_DATA_DIR) + "/tiny", reader_);
    ASSERT_FALSE(error) << error->Text();
  }

  // Reduces each synset to its first word and part of speech and keeps the order, so one
  // comparison checks both content and sorting. The three senses of "dog" become dog/Noun,
  // frump/Noun and chase/Verb. Each synset needs at least one word, because front() is called on
  // its list.
  std::vector<std::string> FirstWords(const std::vector<const Synset*>& synsets) {
    std::vector<std::string> words;
    for (const Synset* synset : synsets) {
      words.push_back(std::string(synset->words.front()) + "/" + std::string(PartOfSpeechName(synset->pos)));
    }
    return words;
  }

  // Copies the word list into a vector so it can be compared with a literal one. The elements are
  // views, so the text they point to must outlive the result.
  static std::vector<std::string_view> Words(const Synset* synset) {
    return {synset->words.begin(), synset->words.end()};
  }

  WordNetEngine reader_;
};

TEST_F(WordNetEngineTest, GroupsEveryIndexLemmaByPartOfSpeechInFileOrder) {
  ASSERT_TRUE(reader_.IsLoaded());
  const auto& groups = reader_.AllWords();
  // These sizes are tied to the tiny index files: a lemma added there changes the count and may
  // change the first or last entry.
  EXPECT_EQ(groups[PartOfSpeechIndex(PartOfSpeech::Noun)].size(), 20u);
  EXPECT_EQ(groups[PartOfSpeechIndex(PartOfSpeech::Noun)].front(), "3");
  EXPECT_EQ(groups[PartOfSpeechIndex(PartOfSpeech::Noun)].back(), "vulgarism");
  EXPECT_EQ(groups[PartOfSpeechIndex(PartOfSpeech::Verb)], (std::vector<std::string_view>{"bark", "chase", "dog"}));
  EXPECT_EQ(groups[PartOfSpeechIndex(PartOfSpeech::Adjective)].size(), 6u);
  EXPECT_EQ(groups[PartOfSpeechIndex(PartOfSpeech::Adverb)].size(), 2u);
}

TEST_F(WordNetEngineTest, SynsetsComeInPartOfSpeechThenSenseOrder) {
  EXPECT_EQ(FirstWords(reader_.GetSynSets("dog")),
            (std::vector<std::string>{"dog/Noun", "frump/Noun", "chase/Verb"}));
  // The filter drops the two noun senses of "dog" and leaves the verb sense, whose first word is
  // "chase".
  const PartOfSpeech verbOnly[] = {PartOfSpeech::Verb};
  EXPECT_EQ(FirstWords(reader_.GetSynSets("dog", verbOnly)), (std::vector<std::string>{"chase/Verb"}));
  // Queries are folded the way the index spells lemmas.
  EXPECT_EQ(FirstWords(reader_.GetSynSets("Domestic Dog")), (std::vector<std::string>{"dog/Noun"}));
  // An unknown lemma and an empty query both give an empty list, not an error.
  EXPECT_TRUE(reader_.GetSynSets("unicorn").empty());
  EXPECT_TRUE(reader_.GetSynSets("").empty());
}

TEST_F(WordNetEngineTest, SynsetsKeepWordsAsSpelledWithAdjectiveMarkersRemoved) {
  auto paris = reader_.GetSynSets("paris");
  ASSERT_EQ(paris.size(), 1u);
  EXPECT_EQ(Words(paris[0]), (std::vector<std::string_view>{"Paris", "City_of_Light"}));

  auto big = reader_.GetSynSets("big");
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(Words(big[0]), (std::vector<std::string_view>{"big", "large"}));
  // "little" is the second word of its synset. A lookup returns the whole synset in its stored
  // order, so the first word need not be the one asked for.
  EXPECT_EQ(Words(reader_.GetSynSets("little")[0]), (std::vector<std::string_view>{"small", "little"}));
  // A satellite adjective is marked by a flag while its pos stays Adjective, so code that switches
  // on pos needs no extra case.
  EXPECT_TRUE(reader_.GetSynSets("tiny")[0]->satellite);
  EXPECT_EQ(reader_.GetSynSets("tiny")[0]->pos, PartOfSpeech::Adjective);
}

TEST_F(WordNetEngineTest, GlossIsTheTextAfterTheBarWithoutTrailingSpaces) {
  EXPECT_EQ(reader_.GetSynSets("dog")[0]->gloss, "a member of the genus Canis; \"the dog barked all night\"");
  // Verb lines carry sentence frames between the pointers and the gloss.
  EXPECT_EQ(reader_.GetSynSets("chase")[0]->gloss, "go after with the intent to catch");
  EXPECT_EQ(reader_.GetSynSets("quickly")[0]->gloss, "with rapid movements");
}

TEST(WordNetEngineGloss, SpacesAroundTheGlossAreDropped) {
  WordNetEngine reader;
  // The gloss has three spaces before it and two after. The offset 00000000 must reappear at the
  // end of the index line below, since that is how the lemma finds its synset.
  reader.AddDataSource(TextSource::FromText("data.adj", "00000000 00 a 01 apt 0 000 |   fitting  \n"),
                       PartOfSpeech::Adjective);
  reader.AddIndexSource(TextSource::FromText("index.adj", "apt a 1 0 1 0 00000000\n"), PartOfSpeech::Adjective);
  ASSERT_FALSE(reader.Load());
  EXPECT_EQ(reader.GetSynSets("apt").at(0)->gloss, "fitting");
}

TEST_F(WordNetEngineTest, MostCommonSynsetIsTheFirstSenseOfThatPartOfSpeech) {
  const Synset* noun = reader_.GetMostCommonSynSet("dog", PartOfSpeech::Noun);
  ASSERT_NE(noun, nullptr);
  EXPECT_EQ(noun->words.front(), "dog");
  const Synset* verb = reader_.GetMostCommonSynSet("dog", PartOfSpeech::Verb);
  ASSERT_NE(verb, nullptr);
  EXPECT_EQ(verb->words.front(), "chase");
  // A known lemma without a sense in that part of speech gives null, just as an unknown lemma
  // does, so callers cannot tell the two apart by the result.
  EXPECT_EQ(reader_.GetMostCommonSynSet("dog", PartOfSpeech::Adverb), nullptr);
  EXPECT_EQ(reader_.GetMostCommonSynSet("unicorn", PartOfSpeech::Noun), nullptr);
  EXPECT_EQ(reader_.TaggedSenseCount("dog", PartOfSpeech::Noun), 5u);
  EXPECT_EQ(reader_.TaggedSenseCount("unicorn", PartOfSpeech::Noun), 0u);
}

// The expected scores follow 1 / (1 + steps) along the hypernym links: no step gives 1, the two
// steps from dog through animal to cat give 1/3, and three steps give 1/4. Without a connecting
// path the score is 0. Where a word has several senses, the best pair counts.
TEST_F(WordNetEngineTest, SimilarityFollowsTheShortestHypernymPath) {
  struct Case {
    const char* first;
    const char* second;
    double expected;
  };
  const Case cases[] = {
      {"dog", "dog", 1.0},           // same synset
      {"rapidly", "quickly", 1.0},   // synonyms share the synset
      {"dog", "cat", 1.0 / 3},       // dog -> animal <- cat
      {"cat", "entity", 1.0 / 3},    // two climbs
      {"paris", "cat", 1.0 / 4},     // instance hypernym counts as a climb
      {"paris", "dog", 1.0 / 3},     // the closer sense (frump) wins
      {"big", "small", 0.0},         // adjectives have no hypernyms
      {"bark", "chase", 0.0},        // verbs without a shared ancestor
      {"dog", "unicorn", 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(reader_.GetWordSimilarity(c.first, c.second), c.expected) << c.first << " ~ " << c.second;
    EXPECT_DOUBLE_EQ(reader_.GetWordSimilarity(c.second, c.first), c.expected) << "symmetric";
  }
}

TEST(WordNetEngineBasics, AnEmptyReaderIsNotLoadedAndAnswersNothing) {
  WordNetEngine reader;
  EXPECT_FALSE(reader.IsLoaded());
  EXPECT_TRUE(reader.GetSynSets("dog").empty());
  EXPECT_EQ(reader.GetMostCommonSynSet("dog", PartOfSpeech::Noun), nullptr);
  // Loading with no sources succeeds, so IsLoaded tells that a Load went through, not that there
  // is any data.
  EXPECT_FALSE(reader.Load());
  EXPECT_TRUE(reader.IsLoaded());
  EXPECT_TRUE(reader.AllWords()[0].empty());
}

}  // namespace
}  // namespace tools::wordnet
