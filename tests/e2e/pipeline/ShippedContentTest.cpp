/*
 * Checks the chapter files in the content directory, in English and Russian. The structural and
 * stem rules come from the shared chapter checks; the tests here add parts of speech and compare
 * English cards with WordNet's tag counts. The last test rebuilds both files with the content
 * script and compares bytes, so a hand edit to a shipped file fails even when it keeps every other
 * rule.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "ChapterFileChecks.h"
#include "ToolRun.h"
#include "data/LocationCollection.h"
#include "platform/base/Json.h"
#include "support/FileText.h"
#include "support/ScratchDirectory.h"
#include "tools/curation/FunctionWords.h"
#include "tools/curation/TagCountList.h"
#include "tools/wordnet/WordNetDirectory.h"
#include "tools/wordnet/WordNetEngine.h"

namespace pipeline {
namespace {

using testsupport::ReadFileText;

std::string Shipped(const std::string& name) { return std::string(GLOSSRING_SOURCE_DIR) + "/content/" + name; }

TEST(ShippedContentTest, ChapterFilesAreFullAndPlayable) {
  for (const char* name : {"chapters.en.json", "chapters.ru.json"}) {
    auto file = engine::FromJson<data::LocationCollection>(ReadFileText(Shipped(name)));
    ASSERT_TRUE(file.ok()) << name << ": " << file.error().ToString();
    ExpectSoundChapterFile(file.value(), true, name);
  }
}

// On a parse failure this records the error and returns an empty collection. Loops over cards then
// run zero times, so the failure recorded here is what fails the test.
data::LocationCollection ReadShipped(const char* name) {
  auto file = engine::FromJson<data::LocationCollection>(ReadFileText(Shipped(name)));
  EXPECT_TRUE(file.ok()) << name << ": " << file.error().ToString();
  return file.ok() ? std::move(file.value()) : data::LocationCollection{};
}

// Visits words in file order and follows the pointers without testing them, so no chapter, level
// or word may be null.
template <class Visit>
void ForEachCard(const data::LocationCollection& file, Visit visit) {
  for (const auto& chapter : file.Locations) {
    for (const auto& level : chapter->Levels) {
      for (const auto& word : level->words) visit(*word);
    }
  }
}

TEST(ShippedContentTest, NoCardGivesAnAnswerOfItsLevelAwayByStem) {
  const tools::curation::StemCheck stems;
  for (const char* name : {"chapters.en.json", "chapters.ru.json"}) {
    ExpectNoCardGivesAnAnswerAway(ReadShipped(name), stems, name);
  }
}

TEST(ShippedContentTest, AnswersAreNounsAndAdjectives) {
  ForEachCard(ReadShipped("chapters.en.json"), [](const data::SerializedWord& word) {
    EXPECT_TRUE(word.partOfSpeech == "Noun" || word.partOfSpeech == "Adjective") << word.word << ": " << word.partOfSpeech;
    EXPECT_FALSE(tools::curation::FunctionWords::Contains(word.word)) << word.word;
  });
  // The two files spell their tags differently, "Noun" and "Adjective" against "noun" and "adj",
  // so each needs its own comparison. The function word list is applied to the English answers
  // only.
  ForEachCard(ReadShipped("chapters.ru.json"), [](const data::SerializedWord& word) {
    EXPECT_TRUE(word.partOfSpeech == "noun" || word.partOfSpeech == "adj") << word.word << ": " << word.partOfSpeech;
  });
}

// Measured apart from the curation: each English card against its answer's noun and adjective
// senses, ranked by their tag counts in cntlist.rev (ties to the earlier sense), and against
// the answer's senses of every part of speech, where a verb or adverb far ahead means the answer
// is really a verb or adverb.
TEST(ShippedContentTest, EnglishCardsShowTheAnswersMainNounOrAdjectiveSense) {
  const std::string dir = tools::wordnet::WordNetDirectory::kDefaultPath;
  tools::wordnet::WordNetEngine reader;
  auto error = tools::wordnet::WordNetDirectory::Load(dir, reader);
  ASSERT_FALSE(error) << error->Text();
  tools::curation::TagCountList tags;
  ASSERT_EQ(tags.Read(ReadFileText(dir + "/cntlist.rev")), 0u);

  using tools::wordnet::PartOfSpeech;
  std::size_t cards = 0;
  std::size_t mainSense = 0;
  std::string otherSenses;
  ForEachCard(ReadShipped("chapters.en.json"), [&](const data::SerializedWord& word) {
    ++cards;
    std::string_view mainGloss;
    std::uint32_t mainTags = 0;
    std::uint32_t verbOrAdverbTags = 0;
    bool found = false;
    for (PartOfSpeech pos : tools::wordnet::kAllPartsOfSpeech) {
      // Each part of speech is asked for on its own, because the sense number passed to SenseCount
      // starts again at 1 for each of them.
      const std::array<PartOfSpeech, 1> only = {pos};
      std::uint32_t number = 0;
      for (const tools::wordnet::Synset* synset : reader.GetSynSets(word.word, only)) {
        const std::uint32_t count = tags.SenseCount(word.word, pos, ++number);
        if (pos == PartOfSpeech::Verb || pos == PartOfSpeech::Adverb) {
          // The first noun or adjective sense is taken even with no tags, and a later one replaces
          // it only with a strictly higher count. Counts of 0, 2, 2 choose the second sense.
          verbOrAdverbTags = std::max(verbOrAdverbTags, count);
        } else if (!found || count > mainTags) {
          mainGloss = synset->gloss;
          mainTags = count;
          found = true;
        }
      }
    }
    // Inside the lambda ASSERT leaves only this call, so the remaining cards are still visited.
    // This card is already in the total and lowers the share.
    ASSERT_TRUE(found) << word.word << " has no noun or adjective sense";
    if (word.defenition == mainGloss) {
      ++mainSense;
    } else {
      otherSenses += "\n  " + word.word + ": \"" + word.defenition + "\", main sense \"" + std::string(mainGloss) + "\"";
    }
    // The floor of 1 keeps untagged answers from failing on a few verb tags: with a main count of
    // 0, 3 passes and 4 fails; with 10, 39 passes and 40 fails.
    EXPECT_LT(verbOrAdverbTags, 4 * std::max<std::uint32_t>(mainTags, 1))
        << word.word << " is really a verb or adverb: " << verbOrAdverbTags << " tags against " << mainTags;
  });
  // Guards the division below when the file could not be read and no card was visited.
  ASSERT_GT(cards, 0u);
  const double share = static_cast<double>(mainSense) / static_cast<double>(cards);
  std::printf("English cards showing the main noun/adjective sense: %zu of %zu (%.1f %%)\n", mainSense, cards,
              100.0 * share);
  // A full file has 9 x 9 x 3 = 243 cards, so at least 231 must show the main sense and 12 may
  // differ. Those that differ are listed in the failure.
  EXPECT_GE(share, 0.95) << "cards showing another sense:" << otherSenses;
}

TEST(ShippedContentTest, ChapterFilesAreExactlyWhatThePipelineMakes) {
  const testsupport::ScratchDirectory scratchDirectory("glossring-content");
  const std::filesystem::path& scratch = scratchDirectory.Path();
  // The script writes into the scratch directory, so the shipped files stay untouched and can be
  // compared afterwards.
  const ToolRunResult run = RunProgram(std::string(GLOSSRING_SOURCE_DIR) + "/scripts/build-content",
                                       {"--tools", GLOSSRING_TOOLS_BINARY, "--out-dir", scratch.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* name : {"chapters.en.json", "chapters.ru.json"}) {
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full, as EXPECT_EQ
    // would try to do.
    EXPECT_TRUE(ReadFileText((scratch / name).string()) == ReadFileText(Shipped(name)))
        << "content/" << name << " is out of date: run scripts/build-content";
  }
}

}  // namespace
}  // namespace pipeline
