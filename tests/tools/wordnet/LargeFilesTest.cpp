// Files long enough to be read in several stretches side by side: every lemma still finds its
// own synset, and a fault far into a file is named at its own line, the earliest one first.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "tools/wordnet/WordNetEngine.h"

namespace tools::wordnet {
namespace {

constexpr std::size_t kSynsets = 60000;  // about 2.7 MB of data file, 1.5 MB of index
// Must equal the number of line breaks in kHeader, because LineOf builds the expected error lines
// from it.
constexpr std::size_t kHeaderLines = 2;
const std::string kHeader = "  1 licence line\n  2 \n";

// Synset i has offset 10 + i, the one word "wi" and the gloss "gloss i"; lemma i names it.
std::string DataLine(std::size_t i, std::size_t offset) {
  // The longest line, for item 59999, takes 46 characters, well within the buffer. The two spaces
  // before the line break are not part of the gloss that the reader returns.
  char line[96];
  std::snprintf(line, sizeof line, "%08zu 03 n 01 w%zu 0 000 | gloss %zu  \n", offset, i, i);
  return line;
}
// The offset is a separate argument so that a test can point a lemma at a synset that does not
// exist.
std::string IndexLine(std::size_t i, std::size_t offset) {
  char line[64];
  std::snprintf(line, sizeof line, "w%zu n 1 0 1 0 %08zu  \n", i, offset);
  return line;
}

// The files, with line change(i, line) able to replace line i (0-based, header not counted).
struct Files {
  std::string data = kHeader;
  std::string index = kHeader;
};
// Both lines of an item are built before change sees them, so one callback can replace either or
// both. The default is an empty function, and calling that would throw, hence the test before the
// call.
Files MakeFiles(const std::function<void(std::size_t, std::string&, std::string&)>& change = {}) {
  Files files;
  for (std::size_t i = 0; i < kSynsets; ++i) {
    std::string data = DataLine(i, 10 + i);
    std::string index = IndexLine(i, 10 + i);
    if (change) change(i, data, index);
    files.data += data;
    files.index += index;
  }
  return files;
}

// The names given to the sources are the ones that errors report as the file. An empty result
// means that loading succeeded.
std::optional<WordNetError> LoadInto(WordNetEngine& reader, const Files& files) {
  reader.AddDataSource(TextSource::FromText("data.noun", files.data), PartOfSpeech::Noun);
  reader.AddIndexSource(TextSource::FromText("index.noun", files.index), PartOfSpeech::Noun);
  return reader.Load();
}

std::size_t LineOf(std::size_t item) { return kHeaderLines + item + 1; }

TEST(LargeFiles, EveryLemmaFindsItsOwnSynset) {
  WordNetEngine reader;
  auto error = LoadInto(reader, MakeFiles());
  ASSERT_FALSE(error) << error->Text();
  ASSERT_EQ(reader.AllWords()[PartOfSpeechIndex(PartOfSpeech::Noun)].size(), kSynsets);
  // Samples both ends and two places inside, so that lemmas from different stretches are looked
  // up.
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, kSynsets / 3, kSynsets / 2, kSynsets - 2, kSynsets - 1}) {
    const std::string lemma = "w" + std::to_string(i);
    auto synsets = reader.GetSynSets(lemma);
    ASSERT_EQ(synsets.size(), 1u) << lemma;
    EXPECT_EQ(synsets[0]->offset, 10 + i);
    ASSERT_EQ(synsets[0]->words.size(), 1u);
    EXPECT_EQ(synsets[0]->words[0], lemma);
    EXPECT_EQ(synsets[0]->gloss, "gloss " + std::to_string(i));
    // Compares pointers: looking up by offset must lead to the same synset object as looking up by
    // lemma.
    EXPECT_EQ(reader.FindSynset(PartOfSpeech::Noun, static_cast<std::uint32_t>(10 + i)), synsets[0]);
  }
}

// One damaged pair of files and the error expected from it. The field fault is a fragment of the
// message, not its full wording.
struct FarFault {
  const char* what;
  std::function<void(std::size_t, std::string&, std::string&)> change;
  const char* file;
  std::size_t line;
  const char* fault;
};

// GoogleTest uses this to print the parameter. Without it, a failing case would be shown as raw
// bytes.
void PrintTo(const FarFault& c, std::ostream* out) { *out << c.what; }

class FarFaultsTest : public ::testing::TestWithParam<FarFault> {};

TEST_P(FarFaultsTest, NamesTheEarliestAtItsLine) {
  const FarFault& c = GetParam();
  WordNetEngine reader;
  auto error = LoadInto(reader, MakeFiles(c.change));
  ASSERT_TRUE(error) << c.what;
  EXPECT_EQ(error->file, c.file) << c.what;
  EXPECT_EQ(error->line, c.line) << c.what << ": " << error->Text();
  EXPECT_NE(error->message.find(c.fault), std::string::npos) << c.what << ": " << error->Text();
  // A fault found late must not leave the reader marked as loaded, even though tens of thousands
  // of lines before it were good.
  EXPECT_FALSE(reader.IsLoaded());
}

// Items 59900 and 30000. They lie far apart, so a case that damages both can tell whether the
// earlier fault wins.
constexpr std::size_t kLate = kSynsets - 100;
constexpr std::size_t kMiddle = kSynsets / 2;

// Offset 15 already belongs to item 5 and lemma w3 to item 3, so these repeats can be noticed only
// by comparing lines far apart. 99999999 still fits the eight digits but lies beyond the highest
// offset, 60009. The last two cases swap a repeated lemma and a malformed line, so the position
// decides which is reported, not the kind of fault. Damaged data lines also leave index entries
// without their synset, yet the error must name the data file.
INSTANTIATE_TEST_SUITE_P(
    Stretches, FarFaultsTest,
    ::testing::Values(
        FarFault{"broken data line late",
                 [](std::size_t i, std::string& data, std::string&) {
                   if (i == kLate) data = "00000000 03 n 01\n";
                 },
                 "data.noun", LineOf(kLate), "word count"},
        FarFault{"two broken data lines: the earlier one",
                 [](std::size_t i, std::string& data, std::string&) {
                   if (i == kMiddle || i == kLate) data = "x\n";
                 },
                 "data.noun", LineOf(kMiddle), "offset"},
        FarFault{"offset taken again late",
                 [](std::size_t i, std::string& data, std::string&) {
                   if (i == kLate) data = DataLine(i, 10 + 5);
                 },
                 "data.noun", LineOf(kLate), "appears twice"},
        FarFault{"index offset missing late",
                 [](std::size_t i, std::string&, std::string& index) {
                   if (i == kLate) index = IndexLine(i, 99999999);
                 },
                 "index.noun", LineOf(kLate), "99999999"},
        FarFault{"lemma again late, broken line after it",
                 [](std::size_t i, std::string&, std::string& index) {
                   if (i == kMiddle) index = IndexLine(3, 13);
                   if (i == kLate) index = "w n\n";
                 },
                 "index.noun", LineOf(kMiddle), "'w3' appears twice"},
        FarFault{"broken index line, lemma again after it",
                 [](std::size_t i, std::string&, std::string& index) {
                   if (i == kMiddle) index = "w n\n";
                   if (i == kLate) index = IndexLine(3, 13);
                 },
                 "index.noun", LineOf(kMiddle), "synset count"}));

}  // namespace
}  // namespace tools::wordnet
