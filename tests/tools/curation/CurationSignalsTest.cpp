// The curation's signals on their own: tag counts, the everyday word list and the offensive
// word checks (own list, glosses, the database's usage domains).

#include <gtest/gtest.h>

#include <string>

#include "tools/curation/CommonWordList.h"
#include "tools/curation/OffensiveWords.h"
#include "tools/curation/TagCountList.h"
#include "tools/wordnet/WordNetDirectory.h"

namespace tools::curation {
namespace {

TEST(TagCountList, SumsTheCountsOfEverySenseOfALemma) {
  // Read answers 0 when it accepts the whole text, so 0 means success here. The blank line and the
  // \r\n ending are no errors. A line holds the sense key, the sense number and the tag count.
  TagCountList counts;
  EXPECT_EQ(counts.Read("dog%1:05:00:: 1 42\ndog%2:38:00:: 1 3\r\n\nhot_dog%1:13:01:: 1 2\nzero%5:00:00:cardinal:00 1 0\n"),
            0u);
  // 42 from the noun line plus 3 from the verb line. hot_dog is a lemma of its own and adds
  // nothing to dog; a lemma listed with 0 tags reads the same as one never listed.
  EXPECT_EQ(counts.Count("dog"), 45u);
  EXPECT_EQ(counts.Count("hot_dog"), 2u);
  EXPECT_EQ(counts.Count("zero"), 0u);
  EXPECT_EQ(counts.Count("cat"), 0u);
  // Per sense: satellites (5) count as adjectives; a sense never listed has no tags.
  EXPECT_EQ(counts.SenseCount("dog", wordnet::PartOfSpeech::Noun, 1), 42u);
  EXPECT_EQ(counts.SenseCount("dog", wordnet::PartOfSpeech::Verb, 1), 3u);
  EXPECT_EQ(counts.SenseCount("dog", wordnet::PartOfSpeech::Noun, 2), 0u);
  EXPECT_EQ(counts.SenseCount("zero", wordnet::PartOfSpeech::Adjective, 1), 0u);
  EXPECT_TRUE(counts.Read("red%5:00:00:chromatic:00 3 7\n") == 0u);
  EXPECT_EQ(counts.SenseCount("red", wordnet::PartOfSpeech::Adjective, 3), 7u);
}

TEST(TagCountList, NamesTheFirstLineOutOfFormat) {
  struct Case {
    const char* text;
    std::size_t badLine;
  };
  const Case cases[] = {{"dog%1:05:00:: 1 42\nno sense key here\n", 2},
                        {"dog%1:05:00:: 1 many\n", 1},
                        {"%1:05:00:: 1 4\n", 1},
                        {"dog%1:05:00::\n", 1},
                        {"dog%1:05:00:: 42\n", 1},
                        {"dog%9:05:00:: 1 42\n", 1}};
  for (const Case& c : cases) {
    TagCountList counts;
    EXPECT_EQ(counts.Read(c.text), c.badLine) << c.text;
  }
}

TEST(CommonWordList, KeepsOnlyPlainLowerCaseWords) {
  CommonWordList list;
  list.Read("Aaron\naardvark\naardvark's\ncafé\ndog\r\nice cream\n");
  EXPECT_TRUE(list.Contains("aardvark"));
  EXPECT_TRUE(list.Contains("dog"));
  EXPECT_FALSE(list.Contains("Aaron"));
  EXPECT_FALSE(list.Contains("aardvark's"));
  // A size of 2 also shows that "café" and "ice cream" were dropped, which no line above asks for.
  EXPECT_EQ(list.Size(), 2u);
}

TEST(OffensiveWords, ListGlossAndUsageDomain) {
  wordnet::WordNetEngine reader;
  auto error = wordnet::WordNetDirectory::Load(std::string(GLOSSRING_SOURCE_DIR) + "/tests/tools/wordnet/data/tiny", reader);
  ASSERT_FALSE(error) << error->Text();
  OffensiveWords withDatabase(&reader);
  OffensiveWords withoutDatabase(nullptr);

  // The gloss is harmless, so the word itself decides, whatever its case. The next two are the
  // reverse: the gloss decides.
  EXPECT_TRUE(withoutDatabase.IsOffensive("Bitch", "a female dog"));
  EXPECT_TRUE(withoutDatabase.IsOffensive("spade", "(ethnic slur) offensive term"));
  EXPECT_TRUE(withoutDatabase.IsOffensive("word", "a VULGAR expression"));
  EXPECT_FALSE(withoutDatabase.IsOffensive("git", "a foolish person"));
  // The database files "git" under a vulgarism usage domain.
  EXPECT_TRUE(withDatabase.IsOffensive("git", "a foolish person"));
  EXPECT_FALSE(withDatabase.IsOffensive("dog", "a domesticated canine"));
  EXPECT_FALSE(withDatabase.IsOffensive("unicorn", "a mythical horse"));
}

}  // namespace
}  // namespace tools::curation
