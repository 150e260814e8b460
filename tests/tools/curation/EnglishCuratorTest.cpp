// What the curation keeps, drops and in which order: every drop reason on a small database,
// familiarity ordering with stable ties, and the limit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/curation/EnglishCurator.h"

namespace tools::curation {
namespace {

std::shared_ptr<data::SerializedWord> Record(std::string word, std::string definition) {
  auto record = std::make_shared<data::SerializedWord>();
  record->word = std::move(word);
  record->defenition = std::move(definition);
  record->partOfSpeech = "Noun";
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
    common_.Read("apple\nbread\ncat\ndog\nrare\nshit\ngit\ntea\nzebra\nlion\nParis\n");
    ASSERT_EQ(tags_.Read("apple%1:13:00:: 1 7\ncat%1:05:00:: 1 9\ncat%1:18:00:: 2 3\ndog%1:05:00:: 1 20\n"
                         "bread%1:13:00:: 1 7\nshit%1:18:00:: 1 4\ngit%1:18:00:: 1 4\ntea%1:13:00:: 1 2\n"
                         "zebra%1:05:00:: 1 5\nlion%1:05:00:: 1 5\nrare%5:00:00:uncommon:00 1 0\n"),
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
      Record("dog", "a dull unattractive woman"),                 // repeated
      nullptr,
  };
  EnglishCurator curator(Options(), offensive_);
  CurationReport report;
  auto kept = curator.Curate(input, report);
  EXPECT_EQ(Words(kept), (std::vector<std::string>{"dog", "apple", "bread", "lion"}));
  EXPECT_EQ(report.read, 15u);
  EXPECT_EQ(report.notPlain, 4u);
  EXPECT_EQ(report.uncommon, 2u);
  EXPECT_EQ(report.offensive, 2u);
  EXPECT_EQ(report.givesAnswerAway, 2u);
  EXPECT_EQ(report.repeated, 1u);
  EXPECT_EQ(report.kept, 4u);
  // The kept records are the input objects, not copies.
  EXPECT_EQ(kept.front(), input[12]);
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
