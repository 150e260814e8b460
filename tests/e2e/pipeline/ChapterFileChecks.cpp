/*
 * Walks a chapter file level by level and reports each broken rule as a gtest failure labelled
 * with the file name, chapter and level. The first check covers structure, letters and plain-text
 * giveaways; the second needs a stem checker and compares the cards and answers of one level with
 * each other. The second follows the chapter, level and word pointers without testing them, so it
 * needs a file in which none is null, which the first asserts.
 */
#include "ChapterFileChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/base/Text.h"

namespace pipeline {
namespace {

// Indexed by a level's place in its chapter: level 0 asks for 5 letters, levels 1 to 3 for 6,
// levels 4 to 6 for 7, and levels 7 and 8 for 8.
constexpr std::size_t kRingSizes[] = {5, 6, 6, 6, 7, 7, 7, 8, 8};

// Takes the ring by value because each matched tile is used up. From the ring "котри", "кот"
// passes, but "коток" fails at its second "о".
bool Traceable(const std::u16string& word, std::vector<char16_t> ring) {
  for (const char16_t letter : word) {
    const auto tile = std::find(ring.begin(), ring.end(), letter);
    if (tile == ring.end()) return false;
    ring.erase(tile);
  }
  return true;
}

}  // namespace

void ExpectSoundChapterFile(const data::LocationCollection& file, bool fullChapters, const std::string& name) {
  if (fullChapters) {
    ASSERT_EQ(file.Locations.size(), 9u) << name;
  }
  for (std::size_t c = 0; c < file.Locations.size(); ++c) {
    const auto& chapter = file.Locations[c];
    ASSERT_TRUE(chapter) << name;
    EXPECT_EQ(chapter->LocationLevelIndex, static_cast<int>(c)) << name;
    if (fullChapters) {
      EXPECT_EQ(chapter->Levels.size(), 9u) << name << " chapter " << c;
    }
    std::size_t previousRing = 0;
    for (std::size_t l = 0; l < chapter->Levels.size(); ++l) {
      const auto& level = chapter->Levels[l];
      ASSERT_TRUE(level) << name;
      const std::string where = name + " chapter " + std::to_string(c) + " level " + std::to_string(l);
      if (fullChapters) {
        EXPECT_EQ(level->Letters.size(), kRingSizes[l]) << where;
      }
      // Holds for partial files too: rings may stay equal or grow along a chapter, and the count
      // restarts at 0 for the next one.
      EXPECT_GE(level->Letters.size(), previousRing) << where;
      previousRing = level->Letters.size();
      EXPECT_LE(level->Letters.size(), static_cast<std::size_t>(level->MaxLetterCount)) << where;
      ASSERT_EQ(level->words.size(), 3u) << where;
      std::set<std::string> seen;
      for (const auto& word : level->words) {
        ASSERT_TRUE(word) << where;
        EXPECT_TRUE(seen.insert(word->word).second) << where << ": " << word->word << " twice";
        EXPECT_TRUE(Traceable(engine::text::ToUtf16(word->word), level->Letters)) << where << ": " << word->word;
        const std::string card = engine::text::Split(word->defenition, ';').front();
        // A plain substring test with case folded, so an answer "cat" is also caught inside
        // "Category".
        EXPECT_FALSE(engine::text::Contains(engine::text::ToLower(card), engine::text::ToLower(word->word)))
            << where << ": the card of " << word->word << " gives it away: " << card;
        EXPECT_FALSE(word->wordPassed) << where;
        EXPECT_TRUE(word->activatedTips.empty()) << where;
      }
    }
  }
}

void ExpectNoCardGivesAnAnswerAway(const data::LocationCollection& file, const tools::curation::StemCheck& stems,
                                   const std::string& name) {
  for (std::size_t c = 0; c < file.Locations.size(); ++c) {
    for (std::size_t l = 0; l < file.Locations[c]->Levels.size(); ++l) {
      const auto& words = file.Locations[c]->Levels[l]->words;
      const std::string where = name + " chapter " + std::to_string(c) + " level " + std::to_string(l);
      for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view card = tools::curation::StemCheck::CardOf(words[i]->defenition);
        for (std::size_t j = 0; j < words.size(); ++j) {
          EXPECT_FALSE(stems.GivesAway(card, words[j]->word))
              << where << ": the card of " << words[i]->word << " gives " << words[j]->word << " away: " << card;
          // Visits each pair once: three words give nine card checks, own card included, but three
          // family checks.
          if (j > i) {
            EXPECT_FALSE(stems.GivesAway(words[i]->word, words[j]->word))
                << where << ": " << words[i]->word << " and " << words[j]->word << " are one word family";
          }
        }
      }
    }
  }
}

}  // namespace pipeline
