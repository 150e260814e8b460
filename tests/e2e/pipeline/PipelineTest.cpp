/*
 * Runs the command-line tools on small inputs and checks exit codes, messages and the files left
 * behind. The successful path goes from dictionary text through import-dictionary, generate-levels
 * and build-chapters, each step reading the file the step before it wrote. The other tests feed in
 * broken, misplaced or unplayable input, or tighten a system limit, and expect a named error and
 * no output file. Inputs and outputs live in the fixture's scratch directory, apart from the
 * checked-in fixtures and the device files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChapterFileChecks.h"
#include "ToolRun.h"
#include "data/LevelsDataBase.h"
#include "data/LocationCollection.h"
#include "platform/base/Json.h"
#include "support/FileText.h"
#include "support/ScratchDirectory.h"

namespace pipeline {
namespace {

using ::testing::HasSubstr;

std::string Fixture(const std::string& name) { return std::string(GLOSSRING_TEST_DATA_DIR) + "/" + name; }

using testsupport::ReadFileText;

// gtest builds a new fixture object for each test, so each test has its own ScratchDirectory
// object and must write its own inputs.
class PipelineTest : public ::testing::Test {
 protected:
  std::string Scratch(const std::string& name) const { return scratch_.File(name); }
  // Binary mode keeps the CR LF pairs of the dictionary text as they are. The stream is a
  // temporary, closed at the end of the statement, so the text is on disk before a tool is
  // started.
  void WriteScratch(const std::string& name, const std::string& text) const {
    std::ofstream(Scratch(name), std::ios::binary) << text;
  }
  // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. The test
  // therefore goes on after a failed run, with the tool's standard error already in the report.
  ToolRunResult MustRun(const std::vector<std::string>& arguments) {
    ToolRunResult run = RunTools(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
  }
  // A parse failure is recorded and a default T comes back, so callers check sizes with ASSERT
  // before they index into the result.
  template <class T>
  T ReadJson(const std::string& path) {
    auto parsed = engine::FromJson<T>(ReadFileText(path));
    EXPECT_TRUE(parsed.ok()) << path << ": " << (parsed.ok() ? "" : parsed.error().ToString());
    return parsed.ok() ? std::move(parsed).value() : T{};
  }

  testsupport::ScratchDirectory scratch_{"glossring-pipeline"};
};

// A dictionary text in the import layout: CR LF lines, entries after "\r\n\r\n  ".
std::string SmallDictionary() {
  const char* entries[] = {
      "КОТ м. Домашнее животное семейства кошачьих.",
      "ТРИКО ср. Облегающий костюм из тонкой ткани.",
      "КРОТ м. Маленький подземный зверёк с бархатной шкуркой.",
      "ТОК м. 1. Движение электрических зарядов по проводнику.\r\n2. Место для обмолота зерна.",
  };
  std::string text;
  for (const char* entry : entries) text += std::string("\r\n\r\n  ") + entry;
  return text + "\r\n";
}

TEST_F(PipelineTest, DictionaryTextBecomesAChapterFileReproducibly) {
  WriteScratch("dictionary.txt", SmallDictionary());
  MustRun({"import-dictionary", Scratch("dictionary.txt"), "-o", Scratch("words.json")});
  const ToolRunResult generated = MustRun({"generate-levels", Scratch("words.json"), "-o", Scratch("pools.json")});
  EXPECT_THAT(generated.out, HasSubstr("phase 1 (rings of 5 letters): CurrentWordInBase 2, 1 levels made"));
  MustRun({"build-chapters", Scratch("pools.json"), "-o", Scratch("chapters.json")});

  const auto file = ReadJson<data::LocationCollection>(Scratch("chapters.json"));
  // Full chapters are not asked for: four words make a single level, far short of nine levels in
  // each chapter.
  ExpectSoundChapterFile(file, false, "small dictionary");
  ASSERT_EQ(file.Locations.size(), 9u);
  ASSERT_EQ(file.Locations[0]->Levels.size(), 1u);
  const auto& level = *file.Locations[0]->Levels[0];
  // These five tiles are all used by "трико", while "кот" needs three and "крот" four. "ток" could
  // be traced as well, but a level holds three words.
  EXPECT_EQ(std::u16string(level.Letters.begin(), level.Letters.end()), u"котри");
  std::vector<std::string> words;
  for (const auto& word : level.words) words.push_back(word->word);
  EXPECT_EQ(words, (std::vector<std::string>{"кот", "трико", "крот"}));
  // The single level goes to chapter 0, and the remaining eight chapters are still written, with
  // no levels in them.
  for (std::size_t c = 1; c < 9; ++c) EXPECT_TRUE(file.Locations[c]->Levels.empty());

  // Standard output carries the same bytes, and a second run makes them again.
  const ToolRunResult again = MustRun({"build-chapters", Scratch("pools.json")});
  EXPECT_EQ(again.out, ReadFileText(Scratch("chapters.json")));
  // The summary is expected on standard error, which leaves standard output holding nothing but
  // the JSON compared above.
  EXPECT_THAT(again.err, HasSubstr("chapter 0: 1 levels"));
}

// Compares the two output files byte for byte, so a change in the order in which the two word
// lists are joined would show up even if the same levels came out.
TEST_F(PipelineTest, NounsThenAdjectivesGenerateAsTheirConcatenation) {
  MustRun({"generate-levels", "--nouns", Fixture("nouns.json"), "--adjectives", Fixture("adjectives.json"), "-o",
           Scratch("split.json")});
  MustRun({"generate-levels", Fixture("words.json"), "-o", Scratch("joined.json")});
  EXPECT_EQ(ReadFileText(Scratch("split.json")), ReadFileText(Scratch("joined.json")));
  const auto pools = ReadJson<data::LevelsDataBase>(Scratch("joined.json"));
  // Two empty pool files would also be equal, and the loop below would pass over an empty pool, so
  // both pools must hold something.
  EXPECT_FALSE(pools.FirstLevels.empty());
  EXPECT_FALSE(pools.SecondLevels.empty());
  for (const auto& level : pools.SecondLevels) {
    EXPECT_EQ(level->words.size(), 3u);
    EXPECT_LE(level->Letters.size(), 6u);
  }
}

TEST_F(PipelineTest, BadInputsAreNamedWithFileAndLineAndLeaveNoOutputBehind) {
  // The doubled comma is on the third line of this text, which is where the ":3:" in the expected
  // messages comes from.
  WriteScratch("broken.json", "{\n  \"words\": [\n    {\"word\": \"tea\",, }\n  ]\n}\n");
  // This one is well-formed JSON with a string where a number belongs, so the error is expected to
  // give a path to the value.
  WriteScratch("wrong-shape.json", R"({"FirstLevels": [{"MaxLetterCount": "five"}]})");
  WriteScratch("existing.json", "old content");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Shared by most cases. None of them may succeed, so the file has to be absent after every run,
  // including those that write elsewhere.
  const std::string out = Scratch("out.json");
  const Case cases[] = {
      {{"generate-levels", Scratch("broken.json"), "-o", out}, Scratch("broken.json") + ":3:"},
      {{"generate-levels", Scratch("missing.json"), "-o", out}, Scratch("missing.json") + ": cannot read: "},
      {{"generate-levels", "--nouns", Scratch("broken.json"), "-o", out}, Scratch("broken.json") + ":3:"},
      {{"build-chapters", Scratch("wrong-shape.json"), "-o", out}, "$.FirstLevels[0].MaxLetterCount"},
      {{"build-chapters", Scratch("broken.json"), "-o", Scratch("existing.json")}, Scratch("broken.json") + ":3:"},
      {{"generate-levels", "-o", out}, "either DB.json or --nouns/--adjectives"},
      {{"generate-levels", Fixture("words.json"), "-o", Scratch("no-dir/out.json")}, Scratch("no-dir/out.json")},
  };
  for (const Case& c : cases) {
    const ToolRunResult run = RunTools(c.arguments);
    EXPECT_NE(run.exitCode, 0) << c.arguments[1];
    EXPECT_THAT(run.err, HasSubstr(c.message)) << c.arguments[1];
    EXPECT_FALSE(std::filesystem::exists(out)) << c.arguments[1];
  }
  // A failed build must leave an earlier output as it was, so the target cannot be emptied before
  // the input has been read.
  EXPECT_EQ(ReadFileText(Scratch("existing.json")), "old content");
  // Only the three inputs written above may remain. This also catches a leftover temporary file or
  // a newly created "no-dir", which the checks on the output path would miss.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_.Path()), std::filesystem::directory_iterator()), 3);
}

// Every input here parses as JSON but has the wrong top-level keys. The message must say what was
// expected and, when the keys match another known kind, what the file looks like; "other.json"
// matches neither kind.
TEST_F(PipelineTest, FilesOfTheWrongKindAreRefusedAndWriteNothing) {
  WriteScratch("chapters.json", R"({"Locations":[{"LocationLevelIndex":0,"Levels":[]}]})");
  WriteScratch("pools.json", R"({"FirstLevels":[],"SecondLevels":[],"ThirdLevels":[],"FourthLevels":[]})");
  WriteScratch("other.json", R"({"Name":"Player","Coins":450})");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string out = Scratch("out.json");
  const Case cases[] = {
      {{"build-chapters", Fixture("words.json"), "-o", out}, "not a level pool file: it has none of"},
      {{"build-chapters", Scratch("chapters.json"), "-o", out}, "it looks like a chapter file"},
      {{"build-chapters", Scratch("other.json"), "-o", out}, Scratch("other.json") + ": not a level pool file"},
      {{"generate-levels", Scratch("pools.json"), "-o", out}, "not a word database: it has no \"words\"; it looks like a level pool file"},
      {{"generate-levels", Scratch("chapters.json"), "-o", out}, "it looks like a chapter file"},
      {{"generate-levels", "--nouns", Scratch("pools.json"), "-o", out}, Scratch("pools.json") + ": not a word database"},
  };
  for (const Case& c : cases) {
    const ToolRunResult run = RunTools(c.arguments);
    EXPECT_NE(run.exitCode, 0) << c.arguments[1];
    EXPECT_THAT(run.err, HasSubstr(c.message)) << c.arguments[1];
    EXPECT_FALSE(std::filesystem::exists(out)) << c.arguments[1];
  }
}

TEST_F(PipelineTest, PoolLevelsTheGameCannotPlayAreNeverDealt) {
  // Two five-letter levels: the first has two words, the second is good and goes to chapter 0.
  WriteScratch("pools.json", R"({"FirstLevels":[)"
                             R"({"MaxLetterCount":5,"Letters":["c","a","t","s","h"],"words":[{"word":"cat"},{"word":"act"}]},)"
                             R"({"MaxLetterCount":5,"Letters":["c","a","t","s","h"],"words":[{"word":"cat"},{"word":"act"},{"word":"hat"}]}]})");
  const ToolRunResult run = MustRun({"build-chapters", Scratch("pools.json"), "-o", Scratch("chapters.json")});
  EXPECT_THAT(run.err, HasSubstr(Scratch("pools.json") + ": FirstLevels[0] left out: it has 2 words, not 3"));
  const auto chapters = ReadJson<data::LocationCollection>(Scratch("chapters.json"));
  // The level left out takes no place in the deal: the good one still lands in chapter 0, and
  // chapter 1 gets nothing.
  ASSERT_EQ(chapters.Locations.size(), 9u);
  ASSERT_EQ(chapters.Locations[0]->Levels.size(), 1u);
  EXPECT_EQ(chapters.Locations[0]->Levels[0]->words.size(), 3u);
  EXPECT_TRUE(chapters.Locations[1]->Levels.empty());

  // A device is written to, never replaced; a full one is an error.
  const ToolRunResult full = RunTools({"build-chapters", Scratch("pools.json"), "-o", "/dev/full"});
  // On Linux /dev/full can be opened but every write to it fails for lack of space, so the error
  // has to be noticed when writing or flushing.
  EXPECT_NE(full.exitCode, 0);
  EXPECT_THAT(full.err, HasSubstr("/dev/full: cannot write"));
  // Renaming a finished temporary file over the path would have turned the device into a regular
  // file.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// Limits a machine can set end a tool with one line and a non-zero exit, never through a signal
// or "terminate called ...".
TEST_F(PipelineTest, AFileSizeLimitEndsAToolWithOneLine) {
  if (!std::filesystem::exists("/usr/bin/prlimit")) GTEST_SKIP() << "no prlimit";
  WriteScratch("pools.json", R"({"FirstLevels":[{"MaxLetterCount":5,"Letters":["c","a","t","s","h"],)"
                             R"("words":[{"word":"cat"},{"word":"act"},{"word":"hat"}]}]})");
  // prlimit sets the limit on itself and then becomes the tool, so the tool's path is passed as an
  // argument and RunProgram is used in place of RunTools.
  const ToolRunResult tooLarge = RunProgram(
      "/usr/bin/prlimit", {"--fsize=512", GLOSSRING_TOOLS_BINARY, "build-chapters", Scratch("pools.json"), "-o",
                           Scratch("chapters.json")});
  // Going over the limit raises SIGXFSZ, which by default kills the process. An exit code of 1
  // together with the message shows that the write failed with an ordinary error instead.
  EXPECT_EQ(tooLarge.exitCode, 1) << tooLarge.err;
  EXPECT_THAT(tooLarge.err, HasSubstr(Scratch("chapters.json") + ": cannot write: File too large"));
  // The part that fitted under the limit must not stay behind as a truncated chapter file.
  EXPECT_FALSE(std::filesystem::exists(Scratch("chapters.json")));
}

TEST_F(PipelineTest, RunningOutOfMemoryEndsAToolWithOneLine) {
  if (!std::filesystem::exists("/usr/bin/prlimit")) GTEST_SKIP() << "no prlimit";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit leaves no room for the sanitizer's shadow memory";
#else
  // Endless input with too little memory to reach the input limit: out of memory, said once.
  const ToolRunResult noMemory =
      RunProgram("/usr/bin/prlimit", {"--as=400000000", GLOSSRING_TOOLS_BINARY, "build-chapters", "/dev/zero"});
  // Running out of memory has its own exit code, apart from the 1 expected for a failed write.
  EXPECT_EQ(noMemory.exitCode, 70) << noMemory.err;
  // Compares the whole of standard error, so a second message or a runtime's "terminate called"
  // line would fail the test.
  EXPECT_EQ(noMemory.err, "glossring-tools: out of memory\n");
#endif
}

// Help must exit with 0 and go to standard output, although no input file is given.
TEST_F(PipelineTest, EveryToolExplainsItself) {
  for (const char* command : {"generate-levels", "build-chapters"}) {
    const ToolRunResult run = MustRun({command, "--help"});
    EXPECT_THAT(run.out, HasSubstr("-o,--output")) << command;
  }
}

}  // namespace
}  // namespace pipeline
