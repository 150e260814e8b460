/*
 * Exercises the rule by which a level accepts words onto its letter ring, then the progress checks
 * built on the words' passed flags. Accepted words extend Letters with whatever the ring lacks, up
 * to MaxLetterCount, so every result depends on the words added before it. Levels are mostly
 * filled through AddWordToCollection; the tests write the fields directly where they need a state
 * that it would not produce.
 */
#include "data/LevelCollection.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "data/Location.h"

namespace data {
namespace {

// The default definition avoids the "being" and "more than" fragments, so the filler rule cannot
// interfere with tests about letters.
std::shared_ptr<SerializedWord> Word(std::string word, std::string definition = "a plain definition") {
  auto record = std::make_shared<SerializedWord>();
  record->word = std::move(word);
  record->defenition = std::move(definition);
  return record;
}

// The order of words matters, as each one may append letters. A refused setup word is reported
// here instead of surfacing later as a puzzling ring.
LevelCollection LevelWith(int maxLetterCount, std::initializer_list<const char*> words) {
  LevelCollection level;
  level.MaxLetterCount = maxLetterCount;
  for (const char* word : words) EXPECT_TRUE(level.AddWordToCollection(Word(word))) << word;
  return level;
}

TEST(LevelCollectionTest, AcceptanceAgainstTheRingOfCat) {
  struct Case {
    const char* word;
    bool accepted;
    std::u16string lettersAfter;
  };
  const Case cases[] = {
      {"act", true, u"cat"},    // every letter already on the ring
      {"cart", true, u"catr"},  // one new letter appended
      {"tact", true, u"catt"},  // a second t needs its own tile
      {"ta", true, u"cat"},
      {"dog", false, u"cat"},   // three new letters, two places left
      {"cat", false, u"cat"},   // already in the level
      {"Cat", true, u"catC"},   // comparisons are case-sensitive
      {"cats", true, u"cats"},
      {"attack", false, u"cat"},  // needs a, t, k beyond the free two
  };
  for (const Case& c : cases) {
    // A fresh level per case, because an accepted word would change the ring for the next one.
    LevelCollection level = LevelWith(5, {"cat"});
    EXPECT_EQ(level.AddWordToCollection(Word(c.word)), c.accepted) << c.word;
    EXPECT_EQ(std::u16string(level.Letters.begin(), level.Letters.end()), c.lettersAfter) << c.word;
    EXPECT_EQ(level.words.size(), c.accepted ? 2u : 1u) << c.word;
  }
}

TEST(LevelCollectionTest, LettersGrowInAcceptanceOrderAndNeverPastTheLimit) {
  LevelCollection level = LevelWith(6, {"tea", "seat", "tease"});
  // tea gives t, e, a; seat adds s; tease needs a second e, which goes at the end.
  EXPECT_EQ(std::u16string(level.Letters.begin(), level.Letters.end()), u"teas" u"e");
  EXPECT_FALSE(level.AddWordToCollection(Word("steaks")));  // k and s: one place left
  EXPECT_TRUE(level.AddWordToCollection(Word("sated")));
  EXPECT_EQ(level.Letters.size(), 6u);
  ASSERT_EQ(level.words.size(), 4u);
  EXPECT_EQ(level.words[3]->word, "sated");
}

// A refused first word must leave both lists empty, so that a shorter one can still start the
// level.
TEST(LevelCollectionTest, FirstWordMustFitTheRingAndSetsTheLetters) {
  LevelCollection level;
  level.MaxLetterCount = 5;
  EXPECT_FALSE(level.AddWordToCollection(Word("planet")));
  EXPECT_TRUE(level.words.empty());
  EXPECT_TRUE(level.Letters.empty());
  EXPECT_TRUE(level.AddWordToCollection(Word("plane")));
  EXPECT_EQ(std::u16string(level.Letters.begin(), level.Letters.end()), u"plane");
  EXPECT_FALSE(level.AddWordToCollection(nullptr));
}

TEST(LevelCollectionTest, ADuplicateWordIsRefusedWhateverItsDefinition) {
  LevelCollection level = LevelWith(5, {"cat"});
  EXPECT_FALSE(level.AddWordToCollection(Word("cat", "a different sense entirely")));
  EXPECT_TRUE(level.HasSameWord("cat"));
  EXPECT_FALSE(level.HasSameWord("CAT"));
  EXPECT_FALSE(LevelCollection().HasSameWord("cat"));
}

TEST(LevelCollectionTest, BeingMoreFillersAreRefusedOnlyAfterTheFirstWord) {
  const std::string filler = "being one more than two";
  {
    LevelCollection empty;
    empty.MaxLetterCount = 5;
    EXPECT_TRUE(empty.AddWordToCollection(Word("ten", filler)));
  }
  struct Case {
    const char* word;
    std::string definition;
    bool accepted;
  };
  // The refusal applies to three-letter words whose definition holds both fragments, with "one"
  // and "two" exempt.
  const Case cases[] = {
      {"ten", filler, false},
      {"one", filler, true},
      {"two", filler, true},
      {"tone", filler, true},             // not three letters
      {"ten", "being the number", true},  // needs both fragments
      {"ten", "more than nine", true},
  };
  for (const Case& c : cases) {
    // net and tow put n, e, t, o, w on the ring, enough to spell every case word. A refusal can
    // therefore come from the definition alone.
    LevelCollection level = LevelWith(8, {"net", "tow"});
    EXPECT_EQ(level.AddWordToCollection(Word(c.word, c.definition)), c.accepted) << c.word << ": " << c.definition;
  }
}

TEST(LevelCollectionTest, CyrillicWordsCountOneUnitPerLetter) {
  LevelCollection level;
  level.MaxLetterCount = 5;
  EXPECT_TRUE(level.AddWordToCollection(Word("кот")));
  EXPECT_EQ(std::u16string(level.Letters.begin(), level.Letters.end()), u"кот");
  EXPECT_TRUE(level.AddWordToCollection(Word("ток")));
  EXPECT_TRUE(level.AddWordToCollection(Word("крот")));
  EXPECT_EQ(std::u16string(level.Letters.begin(), level.Letters.end()), u"котр");
  // Needs a second к, a second о, и and й: four new letters for one free place.
  EXPECT_FALSE(level.AddWordToCollection(Word("короткий")));
  EXPECT_FALSE(level.AddWordToCollection(Word("лес")));  // л, е, с: one place left
  EXPECT_TRUE(level.AddWordToCollection(Word("торк")));
}

TEST(LevelCollectionTest, RingsFromFilesBeyondTheUsualSizesFollowTheSameRule) {
  // A ring already over its limit still takes words it spells, but no new letters.
  LevelCollection overfull;
  // The room left is 3 - 4, a negative number, which must not turn into a huge unsigned one. act
  // needs nothing new and passes; cab needs a b and fails.
  overfull.MaxLetterCount = 3;
  overfull.Letters = {u'c', u'a', u't', u's'};
  overfull.words.push_back(Word("cats"));
  EXPECT_TRUE(overfull.AddWordToCollection(Word("act")));
  EXPECT_FALSE(overfull.AddWordToCollection(Word("cab")));
  EXPECT_EQ(overfull.Letters.size(), 4u);

  // A ring longer than any generated one.
  LevelCollection wide;
  wide.MaxLetterCount = 100;
  std::string longWord;
  // Seventy letters are two full alphabets plus a to r, so z occurs twice and a three times. zzza
  // then adds exactly one z, making 71.
  for (int i = 0; i < 70; ++i) longWord.push_back(static_cast<char>('a' + i % 26));
  ASSERT_TRUE(wide.AddWordToCollection(Word(longWord)));
  EXPECT_TRUE(wide.AddWordToCollection(Word("zzza")));  // z three times: the ring has two
  EXPECT_EQ(wide.Letters.size(), 71u);
  EXPECT_EQ(wide.Letters.back(), u'z');
}

TEST(LevelCollectionTest, MatchedLevelsAndChapterProgress) {
  // Builds a level with one word per flag; the names w0, w1 and so on keep the words distinct.
  auto found = [](std::initializer_list<bool> passed) {
    auto level = std::make_shared<LevelCollection>();
    for (bool flag : passed) {
      level->words.push_back(Word("w" + std::to_string(level->words.size())));
      level->words.back()->wordPassed = flag;
    }
    return level;
  };
  EXPECT_TRUE(found({true, true, true})->LevelIsMatched());
  // With no word left unpassed, an empty level counts as matched.
  EXPECT_TRUE(found({})->LevelIsMatched());
  EXPECT_FALSE(found({true, false, true})->LevelIsMatched());

  Location chapter;
  EXPECT_TRUE(chapter.LocationIsMatched());
  EXPECT_EQ(chapter.LocationProgress(), 0);
  // The first four levels are fully passed and the other five not at all, hence a progress of 4.
  for (int i = 0; i < 9; ++i) chapter.Levels.push_back(found({i < 4, i < 4, i < 4}));
  EXPECT_EQ(chapter.LocationProgress(), 4);
  EXPECT_FALSE(chapter.LocationIsMatched());

  Location allButOne;
  allButOne.Levels = {found({true, true}), found({true, false})};
  EXPECT_FALSE(allButOne.LocationIsMatched());
  // Changing a flag on the shared word record must show at once in the chapter's answers, without
  // any refresh call.
  allButOne.Levels.back()->words.back()->wordPassed = true;
  EXPECT_TRUE(allButOne.LocationIsMatched());
  EXPECT_EQ(allButOne.LocationProgress(), 2);

  Location wordless;
  wordless.Levels = {found({}), found({})};
  EXPECT_TRUE(wordless.LocationIsMatched());
}

}  // namespace
}  // namespace data
