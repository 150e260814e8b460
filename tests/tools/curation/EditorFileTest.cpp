// The editor's files: clue lines and left-out lines read, comments and blanks skipped, and every
// malformed line named by file and line.

#include <gtest/gtest.h>

#include <string>

#include "tools/curation/EditorFile.h"

namespace tools::curation {
namespace {

// Spaces around the separators and a carriage return at the end of a line are not part of a field.
TEST(EditorFileTest, ReadsCluesAndLeftOutWords) {
  ClueFile clues;
  ASSERT_TRUE(clues.Read("clues.txt", "# a comment\n\ncat | noun | Pet that purrs\r\nred|adj|Color of a ripe tomato\n"));
  ASSERT_EQ(clues.Size(), 2u);
  EXPECT_EQ(clues.Answers(), (std::vector<std::string>{"cat", "red"}));
  // Find returns a pointer that is null for an unknown answer, so this must stop the test before
  // the lines below read through it.
  ASSERT_NE(clues.Find("cat"), nullptr);
  EXPECT_EQ(clues.Find("cat")->clue, "Pet that purrs");
  EXPECT_EQ(clues.Find("cat")->partOfSpeech, "noun");
  EXPECT_EQ(clues.Find("cat")->line, 3);
  EXPECT_EQ(clues.Find("dog"), nullptr);

  LeftOutList leftOut;
  ASSERT_TRUE(leftOut.Read("left-out.txt", "# why\nwar|not a family game's subject\n"));
  EXPECT_TRUE(leftOut.Contains("war"));
  EXPECT_FALSE(leftOut.Contains("cat"));
}

TEST(EditorFileTest, NamesTheLineOfEveryMalformedEntry) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"cat|noun\n", "clues.txt:1: expected answer|noun or adj|clue"},
      {"# x\nCat|noun|Pet\n", "clues.txt:2: the answer must be a plain lower-case word"},
      {"cat|verb|Pet\n", "clues.txt:1: the part of speech must be noun or adj"},
      {"cat|noun|\n", "clues.txt:1: the clue is empty"},
      {"cat|noun|Pet; purrs\n", "clues.txt:1: a clue holds no \";\" (the card shows the text before the first one)"},
      {"cat|noun|Pet\ncat|noun|Purrer\n", "clues.txt:2: cat has a clue already"},
  };
  for (const auto& c : cases) {
    // A new ClueFile for each case keeps answers read earlier from counting as duplicates. Within
    // one text, a repeated answer is reported at its second line.
    ClueFile clues;
    ToolStatus status = clues.Read("clues.txt", c.text);
    EXPECT_FALSE(status) << c.text;
    EXPECT_EQ(status.message, c.message);
  }
  LeftOutList leftOut;
  // The reason is required, so a word alone on its line is refused.
  EXPECT_EQ(leftOut.Read("left-out.txt", "war\n").message, "left-out.txt:1: expected answer|why it is left out");
}

// Record spellings map to the two that clue files use; another part of speech gives an empty
// string.
TEST(EditorFileTest, MapsRecordPartsOfSpeech) {
  EXPECT_EQ(CluePartOfSpeech("Noun"), "noun");
  EXPECT_EQ(CluePartOfSpeech("adj"), "adj");
  EXPECT_EQ(CluePartOfSpeech("Adjective"), "adj");
  EXPECT_EQ(CluePartOfSpeech("Verb"), "");
}

}  // namespace
}  // namespace tools::curation
