// The "wordnet" and "check-word" subcommands end to end over the synthetic database: what they
// write and store, and that a broken database fails with file and line and leaves no output.

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "support/FileText.h"
#include "support/ScratchDirectory.h"
#include "tools/wordnet/WordnetCommands.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

using testsupport::ReadFileText;

// Drives the two subcommands as a user would: a test hands a whole command line to Run, then
// judges the exit code, the captured output and the files or store entries left in its scratch
// directory. GoogleTest builds a new fixture object for each test, so nothing held in these
// members carries over from one test to the next.
class WordnetCommandsTest : public ::testing::Test {
 protected:
  // Runs one command line; returns the exit code CLI11 would give.
  int Run(const std::string& line) {
    CLI::App app("glossring-tools");
    app.require_subcommand(1);
    RegisterWordnetCommands(app);
    try {
      // The false tells CLI11 that the string has no program name in front, so its first word is
      // taken as the subcommand. CLI11 splits the string at spaces, so an unquoted path containing
      // one would break into two arguments. Subcommand callbacks run inside parse, which is why a
      // failing command also ends up in the catch below.
      app.parse(line, false);
    } catch (const CLI::ParseError& error) {
      return error.get_exit_code();
    }
    return 0;
  }

  std::string Tiny() const { return std::string(GLOSSRING_TEST_DATA_DIR) + "/tiny"; }

  testsupport::ScratchDirectory scratchDirectory_{"glossring-wordnet"};
  // Must stay declared after scratchDirectory_, since members are initialised in declaration order
  // and this one reads from it.
  const fs::path scratch_ = scratchDirectory_.Path();
  engine::LogCapture log_;
};

TEST_F(WordnetCommandsTest, BuildWritesBothDatabasesAndStoresTheAdjectives) {
  fs::path store = scratch_ / "store.sqlite";
  testing::internal::CaptureStderr();
  int code = Run("wordnet " + Tiny() + " --store " + store.string() + " --nouns-out " + (scratch_ / "n.json").string() +
                 " --adjectives-out " + (scratch_ / "a.json").string());
  std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(code, 0) << said;
  EXPECT_NE(said.find("16 noun records, 6 adjective records"), std::string::npos) << said;

  std::string nouns = ReadFileText(scratch_ / "n.json");
  std::string adjectives = ReadFileText(scratch_ / "a.json");
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(nouns.rfind("{\"words\":[{\"word\":\"animal\"", 0), 0u) << nouns;
  EXPECT_EQ(adjectives.rfind("{\"words\":[{\"word\":\"tiny\"", 0), 0u) << adjectives;
  auto opened = engine::KeyValueStore::Open(store);
  ASSERT_TRUE(opened.ok());
  // The store entry must equal the adjectives file byte for byte; a missing entry compares unequal
  // and fails too.
  EXPECT_EQ(opened.value()->Get("DataBase"), adjectives);
}

TEST_F(WordnetCommandsTest, ABrokenDatabaseFailsWithFileAndLineAndWritesNothing) {
  fs::path broken = scratch_ / "broken";
  fs::copy(Tiny(), broken);
  std::string data = ReadFileText(broken / "data.verb");
  // Replaces the three characters " | " with one space, so " | make" becomes " make" and that line
  // loses its separator. If the text were not found, replace would throw.
  data.replace(data.find(" | make"), 3, " ");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Run reads it.
  std::ofstream(broken / "data.verb", std::ios::trunc) << data;

  testing::internal::CaptureStderr();
  int code = Run("wordnet " + broken.string() + " --store " + (scratch_ / "store.sqlite").string() + " --nouns-out " +
                 (scratch_ / "n.json").string());
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_NE(said.find("broken/data.verb:3: gloss separator '|' is missing"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(scratch_ / "n.json"));
}

TEST_F(WordnetCommandsTest, AMissingFileIsNamed) {
  testing::internal::CaptureStderr();
  int code = Run("wordnet " + (scratch_ / "nowhere").string() + " --store " + (scratch_ / "s.sqlite").string());
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_NE(said.find("nowhere/data.noun: cannot open"), std::string::npos) << said;
}

TEST_F(WordnetCommandsTest, CheckWordPrintsTheReadersAnswers) {
  testing::internal::CaptureStdout();
  int code = Run("check-word dog " + Tiny());
  std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_EQ(code, 0);
  EXPECT_EQ(printed,
            "dog: 3 synsets\n"
            "  Noun [dog, domestic_dog] a member of the genus Canis; \"the dog barked all night\"\n"
            "  Noun [frump, dog] a dull unattractive unpleasant girl or woman\n"
            "  Verb [chase, dog] go after with the intent to catch\n"
            "most common noun synset: [dog, domestic_dog] a member of the genus Canis; \"the dog barked all night\"\n"
            "similarity with itself: 1.000\n");
}

TEST_F(WordnetCommandsTest, AFailedOutputLeavesTheStoreAsItWasAndOneFileForBothIsRefused) {
  const fs::path store = scratch_ / "store.sqlite";
  testing::internal::CaptureStderr();
  // On Linux /dev/full opens normally but fails writes with "no space left", so the error comes
  // from writing, not opening.
  EXPECT_NE(Run("wordnet " + Tiny() + " --store " + store.string() + " --nouns-out /dev/full"), 0);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("/dev/full"), std::string::npos) << said;
  {
    // The inner scope closes this handle before the next command uses the same store.
    auto opened = engine::KeyValueStore::Open(store);
    ASSERT_TRUE(opened.ok());
    EXPECT_FALSE(opened.value()->Get("DataBase").has_value()) << "stored only once every file is written";
  }

  const fs::path both = scratch_ / "both.json";
  testing::internal::CaptureStderr();
  // The extra "." makes the two paths differ as text while naming one file, so comparing the raw
  // strings would not catch it.
  EXPECT_NE(Run("wordnet " + Tiny() + " --store " + store.string() + " --nouns-out " + both.string() +
                " --adjectives-out " + (scratch_ / "." / "both.json").string()),
            0);
  said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("the same file"), std::string::npos) << said;
  // The refusal has to come before either output is created.
  EXPECT_FALSE(fs::exists(both));
}

}  // namespace
}  // namespace tools
