// What the curation keeps, drops and in which order: every drop reason on a small database,
// the main sense chosen through the synthetic lexical database, familiarity ordering with
// stable ties, and the limit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/curation/EnglishCurator.h"
#include "tools/wordnet/WordNetDirectory.h"
#include "tools/wordnet/WordNetEngine.h"

namespace tools::curation {
namespace {

std::shared_ptr<data::SerializedWord> Record(std::string word, std::string definition, std::string pos = "Noun") {
  auto record = std::make_shared<data::SerializedWord>();
  record->word = std::move(word);
  record->defenition = std::move(definition);
  record->partOfSpeech = std::move(pos);
  return record;
}

std::vector<std::string> Words(const std::vector<std::shared_ptr<data::SerializedWord>>& records) {
  std::vector<std::string> words;
  for (const auto& record : records) words.push_back(record->word);
  return words;
}

class EnglishCuratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common_.Read("all\napple\nbread\ncat\ndog\ndusty\nrare\nrun\nshit\ngit\ntea\nzebra\nlion\nParis\n");
    ASSERT_EQ(tags_.Read("apple%1:13:00:: 1 7\ncat%1:05:00:: 1 9\ncat%1:18:00:: 2 3\ndog%1:05:00:: 1 20\n"
                         "bread%1:13:00:: 1 7\nshit%1:18:00:: 1 4\ngit%1:18:00:: 1 4\ntea%1:13:00:: 1 2\n"
                         "zebra%1:05:00:: 1 5\nlion%1:05:00:: 1 5\nrare%5:00:00:uncommon:00 1 0\nall%3:00:00:: 1 9\n"
                         "run%2:38:00:: 1 9\ndusty%5:00:00:dirty:00 1 3\n"),
              0u);
  }

  CurationOptions Options() {
    CurationOptions options;
    options.commonWords = &common_;
    options.tagCounts = &tags_;
    options.minTagCount = 1;
    return options;
  }

  CommonWordList common_;
  TagCountList tags_;
  OffensiveWords offensive_{nullptr};
};

TEST_F(EnglishCuratorTest, DropsEachUnfitRecordForItsReason) {
  std::vector<std::shared_ptr<data::SerializedWord>> input = {
      Record("Paris", "the capital of France"),                  // not plain
      Record("ice_cream", "a frozen dessert"),                    // not plain
      Record("", "nothing"),                                      // not plain
      Record("aardvark", "an African mammal"),                   // not in the word list
      Record("rare", "not often found"),                          // never tagged
      Record("shit", "feces"),                                    // our own list
      Record("zebra", "(ethnic slur) an offensive term"),         // gloss says so
      Record("lion", "a large cat; the lion roared"),             // kept: only a later part names it
      Record("apple", "fruit with red skin; an Apple a day"),     // kept
      Record("bread", "food made of flour; BREAD is baked"),      // kept
      Record("cat", "a small domestic Cat"),                      // card names it, any case
      Record("tea", ""),                                          // no definition
      Record("dog", "a domesticated canine"),                     // kept
      Record("dog", "a dull unattractive woman"),                 // a later record of a kept word
      Record("all", "quantifier", "Adjective"),                   // function word
      Record("run", "move fast by using one's feet", "Verb"),     // no noun or adjective record
      Record("dusty", "covered with a layer of dust", "Adjective"),  // card shares the stem
      nullptr,
  };
  const StemCheck stems;
  CurationOptions options = Options();
  options.stems = &stems;
  EnglishCurator curator(options, offensive_);
  CurationReport report;
  auto kept = curator.Curate(input, report);
  EXPECT_EQ(Words(kept), (std::vector<std::string>{"dog", "apple", "bread", "lion"}));
  EXPECT_EQ(report.read, 18u);
  EXPECT_EQ(report.notPlain, 4u);
  EXPECT_EQ(report.words, 13u);
  EXPECT_EQ(report.uncommon, 2u);
  EXPECT_EQ(report.functionWords, 1u);
  EXPECT_EQ(report.noNounOrAdjective, 1u);
  EXPECT_EQ(report.offensive, 2u);
  EXPECT_EQ(report.givesAnswerAway, 3u);
  EXPECT_EQ(report.kept, 4u);
  // The kept records are the input objects, not copies.
  EXPECT_EQ(kept.front(), input[12]);
}

TEST_F(EnglishCuratorTest, KeepsTheRecordOfTheMainSenseAndDropsWordsThatAreReallyVerbs) {
  wordnet::WordNetEngine reader;
  auto error = wordnet::WordNetDirectory::Load(std::string(GLOSSRING_SOURCE_DIR) + "/tests/tools/wordnet/data/tiny", reader);
  ASSERT_FALSE(error) << error->Text();
  // dog: its second noun sense (frump) is tagged most; bark: the verb has 4x the noun's tags;
  // chase: only a verb; bow: untagged senses, the first noun sense wins the tie.
  TagCountList tags;
  ASSERT_EQ(tags.Read("dog%1:05:00:: 1 3\ndog%1:18:00:: 2 9\nbark%2:32:00:: 1 20\nbark%1:10:00:: 1 5\n"
                      "chase%2:38:00:: 1 7\ncat%1:05:00:: 1 30\nsmall%3:00:00:: 1 25\n"),
            0u);
  const MainSense mainSense(reader, tags);
  EXPECT_EQ(mainSense.Of("dog").mainNounOrAdjective->gloss, "a dull unattractive unpleasant girl or woman");
  EXPECT_EQ(mainSense.Of("dog").mainTags, 9u);
  EXPECT_EQ(mainSense.Of("bark").mostTagged->pos, wordnet::PartOfSpeech::Verb);
  EXPECT_EQ(mainSense.Of("bark").mostTaggedTags, 20u);
  EXPECT_EQ(mainSense.Of("chase").mainNounOrAdjective, nullptr);
  EXPECT_EQ(mainSense.Of("bow").mainNounOrAdjective->gloss, "the bark of a dog");

  const std::vector<std::shared_ptr<data::SerializedWord>> input = {
      Record("dog", "a member of the genus Canis; \"the dog barked all night\""),
      Record("dog", "a dull unattractive unpleasant girl or woman"),
      Record("bark", "an acronym"),
      Record("chase", "go after with the intent to catch"),
      Record("cat", "a pet that purrs"),
      Record("small", "limited in size", "Adjective"),
  };
  CurationOptions options;
  options.tagCounts = &tags;
  options.mainSense = &mainSense;
  CurationReport report;
  auto kept = EnglishCurator(options, offensive_).Curate(input, report);
  ASSERT_EQ(Words(kept), (std::vector<std::string>{"small", "dog"}));
  EXPECT_EQ(kept[1], input[1]);
  EXPECT_EQ(report.verbOrAdverbAhead, 1u);
  EXPECT_EQ(report.noNounOrAdjective, 1u);
  EXPECT_EQ(report.mainSenseMissing, 1u);  // cat: no record shows "a feline mammal"

  // The lead is inclusive: 20 tags against 5 is exactly 4x; a lead of 5 keeps bark (25 tags in
  // all, level with small and ahead of it in the input).
  options.verbLead = 5;
  EXPECT_EQ(Words(EnglishCurator(options, offensive_).Curate(input, report)),
            (std::vector<std::string>{"bark", "small", "dog"}));
}

TEST_F(EnglishCuratorTest, OrdersByTagCountKeepingInputOrderOnTiesAndHonoursTheLimit) {
  std::vector<std::shared_ptr<data::SerializedWord>> input = {
      Record("tea", "a beverage"), Record("lion", "a big feline"), Record("zebra", "a striped equine"),
      Record("cat", "a feline"),   Record("dog", "a canine"),
  };
  CurationOptions options = Options();
  CurationReport report;
  EXPECT_EQ(Words(EnglishCurator(options, offensive_).Curate(input, report)),
            (std::vector<std::string>{"dog", "cat", "lion", "zebra", "tea"}));
  options.minTagCount = 5;
  options.limit = 2;
  EXPECT_EQ(Words(EnglishCurator(options, offensive_).Curate(input, report)),
            (std::vector<std::string>{"dog", "cat"}));
  EXPECT_EQ(report.uncommon, 1u);
  EXPECT_EQ(report.overLimit, 2u);
}

TEST_F(EnglishCuratorTest, ShowsTheEditorsCluesLeavesOutItsWordsAndOrdersByBand) {
  std::vector<std::shared_ptr<data::SerializedWord>> input = {
      Record("zebra", "a striped equine"), Record("cat", "a feline"), Record("dog", "a canine"),
      Record("lion", "a big feline"), Record("bread", "food made of flour"),
  };
  ClueFile clues;
  ASSERT_TRUE(clues.Read("clues.txt", "cat|noun|Pet that purrs\nlion|noun|King of the jungle\n"
                                      "bread|noun|Loaf baked from bread flour\n"));
  LeftOutList leftOut;
  ASSERT_TRUE(leftOut.Read("left-out.txt", "dog|kept out by hand\n"));
  FrequencyBands bands;
  bands.Add("cat\nbread\n", 10);
  bands.Add("lion\ncat\n", 20);
  const StemCheck stems;
  CurationOptions options = Options();
  options.clues = &clues;
  options.leftOut = &leftOut;
  options.bands = &bands;
  options.stems = &stems;
  CurationReport report;
  auto kept = EnglishCurator(options, offensive_).Curate(input, report);
  // cat (band 10) before lion (20) before zebra (in no band); bread's clue names it.
  ASSERT_EQ(Words(kept), (std::vector<std::string>{"cat", "lion", "zebra"}));
  EXPECT_EQ(kept[0]->defenition, "Pet that purrs; a feline");
  EXPECT_EQ(kept[2], input[0]);
  EXPECT_EQ(report.leftOut, 1u);
  EXPECT_EQ(report.givesAnswerAway, 1u);
  EXPECT_EQ(report.clued, 2u);
  EXPECT_TRUE(report.clueMismatches.empty());
  EXPECT_EQ(bands.BandOf("cat"), 10);
  EXPECT_EQ(bands.BandOf("zebra"), 0);

  // A clue for the other part of speech is reported with its line, and the gloss stays.
  ClueFile adjective;
  ASSERT_TRUE(adjective.Read("clues.txt", "# x\ncat|adj|Feline\n"));
  options.clues = &adjective;
  kept = EnglishCurator(options, offensive_).Curate(input, report);
  EXPECT_EQ(report.clueMismatches,
            (std::vector<std::string>{"2: cat: the clue is for an adjective, the word's main sense is a noun"}));
  EXPECT_EQ(kept[0]->defenition, "a feline");
}

TEST_F(EnglishCuratorTest, WithoutSignalsOnlyTheTextRulesApply) {
  std::vector<std::shared_ptr<data::SerializedWord>> input = {Record("quokka", "a small wallaby"),
                                                              Record("Quokka", "a small wallaby"),
                                                              Record("aardvark", "an aardvark")};
  CurationReport report;
  EXPECT_EQ(Words(EnglishCurator(CurationOptions{}, offensive_).Curate(input, report)),
            (std::vector<std::string>{"quokka"}));
}

}  // namespace
}  // namespace tools::curation
