/*
 * Holds the shipped content files to the rules for finished chapters: structure, cards that keep
 * their answers hidden, parts of speech, main senses, base forms and answers that grow rarer. Most
 * tests parse a chapter file through ReadShipped, then walk its words with ForEachCard or pass it
 * to a checker from the curation tools. The sense, base form and difficulty tests also need the
 * WordNet directory, and the difficulty test the Russian corpus as well. The last test instead
 * runs the build script into a scratch directory and compares its output with the shipped files.
 * No test relies on another having run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "ChapterFileChecks.h"
#include "ToolRun.h"
#include "data/LocationCollection.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "support/FileText.h"
#include "support/ScratchDirectory.h"
#include "tools/curation/CardReview.h"
#include "tools/curation/CorpusFrequency.h"
#include "tools/curation/EditorFile.h"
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
    // ASSERT leaves the whole test, so a parse failure in the English file means the Russian one
    // is not looked at in that run.
    ASSERT_TRUE(file.ok()) << name << ": " << file.error().ToString();
    ExpectSoundChapterFile(file.value(), true, name);
  }
}

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. A file that
// fails to parse is recorded as a failure and comes back as an empty collection, so the caller
// carries on and its per-card checks simply have nothing to visit.
data::LocationCollection ReadShipped(const char* name) {
  auto file = engine::FromJson<data::LocationCollection>(ReadFileText(Shipped(name)));
  EXPECT_TRUE(file.ok()) << name << ": " << file.error().ToString();
  return file.ok() ? std::move(file.value()) : data::LocationCollection{};
}

// Visits words in file order: chapter, level, word. The visitor is taken by value, so it must
// capture by reference to add up results across cards. An ASSERT inside it leaves only that one
// call, and the walk goes on to the next card. Callers pass a temporary collection, which lives
// until the walk ends, so a visitor must not keep references to its words.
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
  // The two files spell parts of speech differently, "Noun" and "Adjective" here against "noun"
  // and "adj" in the Russian file, and the comparison is exact.
  ForEachCard(ReadShipped("chapters.en.json"), [](const data::SerializedWord& word) {
    EXPECT_TRUE(word.partOfSpeech == "Noun" || word.partOfSpeech == "Adjective") << word.word << ": " << word.partOfSpeech;
    EXPECT_FALSE(tools::curation::FunctionWords::Contains(word.word)) << word.word;
  });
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
    // Counted before anything can stop the visit, so a card that fails the assertion below still
    // weighs against the final share.
    ++cards;
    std::string_view mainGloss;
    std::uint32_t mainTags = 0;
    std::uint32_t verbOrAdverbTags = 0;
    bool found = false;
    for (PartOfSpeech pos : tools::wordnet::kAllPartsOfSpeech) {
      const std::array<PartOfSpeech, 1> only = {pos};
      // Sense numbers start again at 1 for each part of speech, and SenseCount is asked by number.
      // This relies on GetSynSets returning the synsets in sense order.
      std::uint32_t number = 0;
      for (const tools::wordnet::Synset* synset : reader.GetSynSets(word.word, only)) {
        const std::uint32_t count = tags.SenseCount(word.word, pos, ++number);
        if (pos == PartOfSpeech::Verb || pos == PartOfSpeech::Adverb) {
          verbOrAdverbTags = std::max(verbOrAdverbTags, count);
        } else if (!found || count > mainTags) {
          // The first noun or adjective sense is taken even with 0 tags, and after that only a
          // strictly larger count replaces it. Counts of 0, 5 and 5 therefore settle on the second
          // sense, not the third.
          mainGloss = synset->gloss;
          mainTags = count;
          found = true;
        }
      }
    }
    ASSERT_TRUE(found) << word.word << " has no noun or adjective sense";
    // The card shows the editor's clue; the gloss it stands for follows it.
    const std::size_t clueEnd = word.defenition.find("; ");
    // Cuts at the first "; " only, so a gloss with semicolons of its own stays whole: "house pet;
    // a small animal; often furry" leaves "a small animal; often furry". A definition without the
    // separator is compared in full.
    const std::string gloss = clueEnd == std::string::npos ? word.defenition : word.defenition.substr(clueEnd + 2);
    if (gloss == mainGloss) {
      ++mainSense;
    } else {
      otherSenses += "\n  " + word.word + ": \"" + word.defenition + "\", main sense \"" + std::string(mainGloss) + "\"";
    }
    // The floor of 1 keeps an answer with no noun or adjective tags from failing at once, since 0
    // < 0 is false. With 0 main tags up to 3 verb or adverb tags pass; with 10, up to 39.
    EXPECT_LT(verbOrAdverbTags, 4 * std::max<std::uint32_t>(mainTags, 1))
        << word.word << " is really a verb or adverb: " << verbOrAdverbTags << " tags against " << mainTags;
  });
  // Guards the division below, as a file that did not parse arrives here with no cards.
  ASSERT_GT(cards, 0u);
  const double share = static_cast<double>(mainSense) / static_cast<double>(cards);
  std::printf("English cards showing the main noun/adjective sense: %zu of %zu (%.1f %%)\n", mainSense, cards,
              100.0 * share);
  // With 243 cards the limit asks for 231 in the main sense, which leaves room for 12 others. The
  // message lists each of those with both glosses.
  EXPECT_GE(share, 0.95) << "cards showing another sense:" << otherSenses;
}

TEST(ShippedContentTest, EveryCardKeepsTheEditorsRules) {
  const tools::curation::StemCheck stems;
  const tools::curation::ClueRules rules(stems);
  for (const char* name : {"chapters.en.json", "chapters.ru.json"}) {
    const auto rows =
        tools::curation::ReviewCards(ReadShipped(name), rules, [](const std::string&) { return std::string(); });
    // 9 chapters of 9 levels with 3 words each. Stopping here on any other count also guarantees
    // that the median and the longest length below have an element to read.
    ASSERT_EQ(rows.size(), 243u) << name;
    std::vector<std::size_t> lengths;
    for (const auto& row : rows) {
      // Measured in UTF-16 units because a Cyrillic letter takes two bytes in UTF-8, which would
      // make Russian cards look about twice as long as they are.
      lengths.push_back(engine::text::ToUtf16(row.card).size());
      std::string broken;
      for (const std::string& rule : row.broken) broken += " [" + rule + "]";
      EXPECT_TRUE(row.broken.empty()) << name << " chapter " << row.chapter << " level " << row.level << ": "
                                      << row.answer << ": \"" << row.card << "\" breaks" << broken;
    }
    std::sort(lengths.begin(), lengths.end());
    std::printf("%s: shown card length median %zu, longest %zu\n", name, lengths[lengths.size() / 2], lengths.back());
  }
}

TEST(ShippedContentTest, EveryEnglishCardShowsTheEditorsClue) {
  const std::string path = Shipped("clues.en.txt");
  tools::curation::ClueFile clues;
  ASSERT_TRUE(clues.Read(path, ReadFileText(path)));
  // Goes from cards to clues only, so a clue whose word is in no chapter is not reported.
  ForEachCard(ReadShipped("chapters.en.json"), [&](const data::SerializedWord& word) {
    const tools::curation::EditorClue* clue = clues.Find(word.word);
    // Must be an ASSERT, since the next lines dereference clue; it ends the visit for this card
    // only.
    ASSERT_NE(clue, nullptr) << word.word << " has no clue in content/clues.en.txt";
    EXPECT_EQ(tools::curation::StemCheck::CardOf(word.defenition), clue->clue) << word.word;
    EXPECT_EQ(clue->partOfSpeech, tools::curation::CluePartOfSpeech(word.partOfSpeech)) << word.word;
  });
}

// A plural or a superlative is an answer only when WordNet knows no base form for it: "cats"
// has "cat" among its nouns, "biggest" has "big" (or "bigg") among its adjectives.
TEST(ShippedContentTest, EnglishAnswersAreBaseForms) {
  tools::wordnet::WordNetEngine reader;
  auto error = tools::wordnet::WordNetDirectory::Load(tools::wordnet::WordNetDirectory::kDefaultPath, reader);
  ASSERT_FALSE(error) << error->Text();
  using tools::wordnet::PartOfSpeech;
  const auto known = [&](const std::string& word, PartOfSpeech pos) {
    const std::array<PartOfSpeech, 1> only = {pos};
    return !word.empty() && !reader.GetSynSets(word, only).empty();
  };
  ForEachCard(ReadShipped("chapters.en.json"), [&](const data::SerializedWord& answer) {
    const std::string& word = answer.word;
    // Words of up to three letters, such as "gas", and those in "ss", such as "glass", are left
    // alone. A word in "es" is tried both ways, because "boxes" gives "boxe" first and only the
    // second cut finds "box".
    if (word.size() > 3 && word.ends_with("s") && !word.ends_with("ss")) {
      EXPECT_FALSE(known(word.substr(0, word.size() - 1), PartOfSpeech::Noun)) << word << " is a plural";
      if (word.ends_with("es")) {
        EXPECT_FALSE(known(word.substr(0, word.size() - 2), PartOfSpeech::Noun)) << word << " is a plural";
      }
    }
    // The length limit spares five-letter words such as "guest" and "chest". The base is also
    // tried with an "e" put back: "nicest" gives "nic", then "nice".
    if (word.size() > 5 && word.ends_with("est")) {
      const std::string base = word.substr(0, word.size() - 3);
      EXPECT_FALSE(known(base, PartOfSpeech::Adjective) || known(base + "e", PartOfSpeech::Adjective))
          << word << " is a superlative";
    }
  });
}

// Takes its values by copy because it sorts them. An even count yields the upper of the two middle
// values, not their average: {1, 2, 3, 4} gives 3. An empty list gives 0.
double MedianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Chapter by chapter, the answers grow rarer: English by their tags in WordNet's concordance
// texts, Russian by how often their stems turn up in Debian's fortunes-ru.
TEST(ShippedContentTest, DifficultyClimbsChapterByChapter) {
  const std::string dir = tools::wordnet::WordNetDirectory::kDefaultPath;
  tools::curation::TagCountList tags;
  ASSERT_EQ(tags.Read(ReadFileText(dir + "/cntlist.rev")), 0u);
  const tools::curation::StemCheck stems;
  tools::curation::CorpusFrequency corpus(stems);
  ASSERT_TRUE(corpus.Load(tools::curation::CorpusFrequency::kDefaultDirectory));
  // Returns one median per chapter, in file order. The frequency parameter is generic so that the
  // same walk serves the WordNet tags and the Russian corpus.
  const auto medians = [](const data::LocationCollection& file, const auto& frequency) {
    std::vector<double> perChapter;
    for (const auto& chapter : file.Locations) {
      std::vector<double> values;
      for (const auto& level : chapter->Levels) {
        for (const auto& word : level->words) values.push_back(frequency(word->word));
      }
      perChapter.push_back(MedianOf(values));
    }
    return perChapter;
  };
  const std::vector<double> english = medians(ReadShipped("chapters.en.json"),
                                              [&](const std::string& word) { return double(tags.Count(word)); });
  const std::vector<double> russian = medians(ReadShipped("chapters.ru.json"),
                                              [&](const std::string& word) { return double(corpus.Count(word)); });
  // Both sizes are settled before the loop indexes chapters 0 to 8 and the last checks step three
  // places in from each end.
  ASSERT_EQ(english.size(), 9u);
  ASSERT_EQ(russian.size(), 9u);
  std::string table;
  for (std::size_t c = 0; c < 9; ++c) {
    table += "  chapter " + std::to_string(c + 1) + ": English median tags " + std::to_string(int(english[c])) +
             ", Russian median corpus count " + std::to_string(int(russian[c])) + "\n";
  }
  std::printf("Answer frequency by chapter:\n%s", table.c_str());
  // Compares only the first chapter with the last, so those between may waver. A last median of 10
  // needs a first one above 15 here, and above 30 in the Russian check.
  EXPECT_GT(english.front(), 1.5 * english.back()) << table;
  EXPECT_GT(russian.front(), 3 * russian.back()) << table;
  // Sets chapters 1 to 3 against 7 to 9 by the median of their medians, so a single odd chapter
  // cannot decide it: {40, 12, 30} counts as 30. Equal values fail.
  EXPECT_GT(MedianOf({english.begin(), english.begin() + 3}), MedianOf({english.end() - 3, english.end()})) << table;
  EXPECT_GT(MedianOf({russian.begin(), russian.begin() + 3}), MedianOf({russian.end() - 3, russian.end()})) << table;
}

TEST(ShippedContentTest, ChapterFilesAreExactlyWhatThePipelineMakes) {
  const testsupport::ScratchDirectory scratchDirectory("glossring-content");
  // A reference into scratchDirectory, which therefore has to stay alive until the files have been
  // compared.
  const std::filesystem::path& scratch = scratchDirectory.Path();
  const ToolRunResult run = RunProgram(std::string(GLOSSRING_SOURCE_DIR) + "/scripts/build-content",
                                       {"--tools", GLOSSRING_TOOLS_BINARY, "--out-dir", scratch.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* name : {"chapters.en.json", "chapters.ru.json", "cards.en.tsv", "cards.ru.tsv"}) {
    // Compares inside EXPECT_TRUE because EXPECT_EQ would print both files in full on a mismatch.
    EXPECT_TRUE(ReadFileText((scratch / name).string()) == ReadFileText(Shipped(name)))
        << "content/" << name << " is out of date: run scripts/build-content";
  }
}

}  // namespace
}  // namespace pipeline
