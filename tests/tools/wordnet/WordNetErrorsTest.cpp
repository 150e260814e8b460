// Damaged files are refused with the file, the line and the fault, and leave the reader not
// loaded; a directory with a missing file names that file.

#include <gtest/gtest.h>

#include <string>

#include "tools/wordnet/WordNetDirectory.h"

namespace tools::wordnet {
namespace {

// Feeds WordNetEngine small in-memory files, each damaged in one way, and checks the error that
// Load returns. A table of cases drives one parameterized test, built from a valid header, data
// record and index line that the cases extend or replace. The separate tests cover errors tied to
// a whole file or path, and repeated loading.
const std::string kHeader = "  1 licence line\n  2 \n";
// The offset 00000022 equals the length of kHeader, 17 + 5 bytes, and the index line has to name
// the same number. kHeader must stay defined above, because these globals are initialised in order
// of definition.
const std::string kGoodData = kHeader + "00000022 03 n 01 entity 0 000 | that which exists  \n";
const std::string kGoodIndex = kHeader + "entity n 1 0 1 0 00000022  \n";

// One damaged input and the error expected from it. The two texts are strings because they are
// joined from the shared pieces at run time.
struct BrokenCase {
  const char* what;
  std::string data;
  std::string index;
  const char* file;
  std::size_t line;
  // Looked for as a part of the message, so the wording around it can change without breaking the
  // case.
  const char* fault;
};

// gtest finds this through the namespace of BrokenCase and prints the label instead of the raw
// bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }

class BrokenFilesTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFilesTest, NamesFileLineAndFault) {
  const BrokenCase& c = GetParam();
  WordNetEngine reader;
  reader.AddDataSource(TextSource::FromText("data.noun", c.data), PartOfSpeech::Noun);
  reader.AddIndexSource(TextSource::FromText("index.noun", c.index), PartOfSpeech::Noun);
  auto error = reader.Load();
  ASSERT_TRUE(error) << c.what;
  EXPECT_EQ(error->file, c.file) << c.what;
  EXPECT_EQ(error->line, c.line) << c.what;
  EXPECT_NE(error->message.find(c.fault), std::string::npos) << c.what << ": " << error->Text();
  EXPECT_FALSE(reader.IsLoaded());
  // "entity" is valid in many of the cases, yet it must not be found after a failed Load: what was
  // read before the fault is not served.
  EXPECT_TRUE(reader.GetSynSets("entity").empty());
}

INSTANTIATE_TEST_SUITE_P(
    DataAndIndexLines, BrokenFilesTest,
    ::testing::Values(
        BrokenCase{"word list cut short", kHeader + "00000022 03 n 02 entity 0 | x\n", kGoodIndex, "data.noun", 3,
                   "word list"},
        BrokenCase{"offset not a number", kHeader + "0000x022 03 n 01 entity 0 000 | x\n", kGoodIndex, "data.noun", 3,
                   "offset"},
        BrokenCase{"unknown synset type", kHeader + "00000022 03 q 01 entity 0 000 | x\n", kGoodIndex, "data.noun", 3,
                   "synset type"},
        BrokenCase{"verb synset in the noun file", kHeader + "00000022 03 v 01 entity 0 000 | x\n", kGoodIndex,
                   "data.noun", 3, "does not belong"},
        BrokenCase{"pointer count larger than the pointers", kHeader + "00000022 03 n 01 entity 0 002 @ 00000022 n 0000 | x\n",
                   kGoodIndex, "data.noun", 3, "pointer 2 of 2"},
        BrokenCase{"gloss separator missing", kHeader + "00000022 03 n 01 entity 0 000 that which exists\n", kGoodIndex,
                   "data.noun", 3, "'|'"},
        BrokenCase{"same offset twice", kGoodData + "00000022 03 n 01 thing 0 000 | x\n", kGoodIndex, "data.noun", 4,
                   "appears twice"},
        BrokenCase{"index offset not in the data file", kGoodData, kHeader + "entity n 1 0 1 0 00000099\n", "index.noun",
                   3, "00000099"},
        BrokenCase{"fewer offsets than senses", kGoodData, kHeader + "entity n 2 0 2 0 00000022\n", "index.noun", 3,
                   "offset 2"},
        BrokenCase{"sense counts disagree", kGoodData, kHeader + "entity n 1 0 2 0 00000022\n", "index.noun", 3,
                   "sense count"},
        BrokenCase{"lemma listed twice", kGoodData, kGoodIndex + "entity n 1 0 1 0 00000022\n", "index.noun", 4,
                   "appears twice"},
        // Counts that would reserve gigabytes are refused before anything is reserved.
        BrokenCase{"word count far beyond the line", kHeader + "0 0 n ffffffff\n", kGoodIndex, "data.noun", 3,
                   "word count) says 4294967295"},
        BrokenCase{"pointer count far beyond the line", kHeader + "00000022 03 n 01 entity 0 999999999 | x\n",
                   kGoodIndex, "data.noun", 3, "pointer count says 999999999"},
        BrokenCase{"synset count far beyond the line", kGoodData, kHeader + "a n 999999999 0 999999999 0\n",
                   "index.noun", 3, "synset count) says 999999999"},
        BrokenCase{"index line of another part of speech", kGoodData, kHeader + "entity v 1 0 1 0 00000022\n",
                   "index.noun", 3, "part of speech"}));

TEST(WordNetErrors, AnIndexWithoutItsDataFileIsRefused) {
  WordNetEngine reader;
  // The text holds a noun line but is registered for verbs. The expected error is the absent data
  // file, so that check comes before the part of speech in the line is compared. It concerns no
  // single line, so the text carries no line number.
  reader.AddIndexSource(TextSource::FromText("index.verb", kGoodIndex), PartOfSpeech::Verb);
  auto error = reader.Load();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Text(), "index.verb: no data file for Verb");
}

TEST(WordNetErrors, AMissingFileIsNamed) {
  WordNetEngine reader;
  auto error = WordNetDirectory::Load(std::string(GLOSSRING_TEST_DATA_DIR) + "/no-such-dir", reader);
  ASSERT_TRUE(error);
  // Only the end of the path is matched, because the part before it depends on where the test data
  // lies.
  EXPECT_NE(error->Text().find("no-such-dir/data.noun: cannot open"), std::string::npos) << error->Text();
  EXPECT_FALSE(reader.IsLoaded());
}

TEST(WordNetErrors, ADirectoryIsNotAFile) {
  // The path exists, so the refusal comes from the file type. The result then has no source and
  // carries the reason in its error.
  auto opened = TextSource::FromFile(GLOSSRING_TEST_DATA_DIR);
  EXPECT_FALSE(opened.source);
  EXPECT_NE(opened.error.message.find("not a regular file"), std::string::npos);
}

TEST(WordNetErrors, AReloadAfterAFixStartsClean) {
  WordNetEngine reader;
  reader.AddDataSource(TextSource::FromText("data.noun", kGoodData), PartOfSpeech::Noun);
  reader.AddIndexSource(TextSource::FromText("index.noun", kGoodIndex), PartOfSpeech::Noun);
  ASSERT_FALSE(reader.Load());
  // The sources stay registered, so the second Load parses them again. It has to drop the earlier
  // entries first: a lemma or offset met twice is refused as a duplicate.
  ASSERT_FALSE(reader.Load());  // loading again does not double the lemmas
  EXPECT_EQ(reader.AllWords()[0].size(), 1u);
  EXPECT_EQ(reader.GetSynSets("entity").size(), 1u);
}

}  // namespace
}  // namespace tools::wordnet
