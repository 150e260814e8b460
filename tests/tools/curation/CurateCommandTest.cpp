// The "curate" subcommand end to end: databases merged, WordNet signals from the synthetic
// database, the form kept, and bad input failing without leaving an output file.

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/FileText.h"
#include "support/ScratchDirectory.h"
#include "tools/curation/CurateCommand.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh directory with a word list and two databases, and runs the command
// inside the test process. Run leaves what the command wrote to standard error in said_, which the
// next Run overwrites.
class CurateCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("words.txt", "animal\ncat\ndog\ngit\nsmall\ntiny\nfrump\n");
    // "dog" appears twice with different definitions, so the merge has to choose one record;
    // "Paris" is also missing from the word list.
    Write("nouns.json",
          R"({"words":[{"word":"animal","defenition":"a living organism; it moves of its own accord","partOfSpeech":"Noun"},)"
          R"({"word":"dog","defenition":"a canine","partOfSpeech":"Noun"},)"
          R"({"word":"dog","defenition":"a member of the genus Canis; \"the dog barked all night\"","partOfSpeech":"Noun"},)"
          R"({"word":"git","defenition":"a foolish person","partOfSpeech":"Noun"},)"
          R"({"word":"frump","defenition":"a dull woman","partOfSpeech":"Noun"},)"
          R"({"word":"Paris","defenition":"a city","partOfSpeech":"Noun"}]})");
    Write("adjectives.json",
          R"({"words":[{"word":"tiny","defenition":"very small","partOfSpeech":"Adjective"},)"
          R"({"word":"small","defenition":"limited in size","partOfSpeech":"Adjective"}]})");
  }

  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // command reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(scratch_ / name) << text; }
  std::string Read(const std::string& name) { return testsupport::ReadFileText(scratch_ / name); }
  std::string Path(const std::string& name) const { return (scratch_ / name).string(); }

  // Parses line as a command line without a program name, which is what the false says. A new App
  // for each call keeps options from one run out of the next. Failures arrive as CLI::ParseError
  // and become the exit code; catching them here also lets the capture of standard error be ended.
  int Run(const std::string& line) {
    CLI::App app("glossring-tools");
    RegisterCurateCommand(app);
    testing::internal::CaptureStderr();
    int code = 0;
    try {
      app.parse(line, false);
    } catch (const CLI::ParseError& error) {
      code = error.get_exit_code();
    }
    said_ = testing::internal::GetCapturedStderr();
    return code;
  }

  // Must stay ahead of scratch_, whose initializer asks it for the path.
  testsupport::ScratchDirectory scratchDirectory_{"glossring-curate"};
  const fs::path scratch_ = scratchDirectory_.Path();
  std::string said_;
};

TEST_F(CurateCommandTest, MergesKeepsFamiliarCleanWordsMostTaggedFirst) {
  std::string wordnet = std::string(GLOSSRING_SOURCE_DIR) + "/tests/tools/wordnet/data/tiny";
  ASSERT_EQ(Run("curate " + Path("nouns.json") + " " + Path("adjectives.json") + " -o " + Path("out.json") +
                " --wordnet " + wordnet + " --words " + Path("words.txt") + " --min-tags 5"),
            0)
      << said_;
  // frump: 1 tag; git: filed under a vulgarism domain; Paris: not a plain word; dog: the
  // record of its main sense. SCOWL's commonest band holds dog, animal and small, and a dog is
  // a thing a player can picture, so it leads; tiny is in the next band.
  EXPECT_EQ(Read("out.json"),
            R"({"words":[{"word":"dog","defenition":"a member of the genus Canis; \"the dog barked all night\"","partOfSpeech":"Noun"},)"
            R"({"word":"animal","defenition":"a living organism; it moves of its own accord","partOfSpeech":"Noun"},)"
            R"({"word":"small","defenition":"limited in size","partOfSpeech":"Adjective"},)"
            R"({"word":"tiny","defenition":"very small","partOfSpeech":"Adjective"}]})");
  EXPECT_NE(said_.find("1 offensive"), std::string::npos) << said_;
  EXPECT_NE(said_.find("4 kept"), std::string::npos) << said_;
}

TEST_F(CurateCommandTest, BadInputFailsAndWritesNothing) {
  // The comma before the closing brace on the second line is the error, hence the ":2:" looked for
  // below.
  Write("broken.json", "{\"words\": [\n  {\"word\": \"dog\",}\n]}");
  // With WordNet and the word list switched off, the broken database is the one input left to
  // fail.
  EXPECT_NE(Run("curate " + Path("broken.json") + " -o " + Path("out.json") + " --no-wordnet --no-word-list"), 0);
  EXPECT_NE(said_.find("broken.json:2:"), std::string::npos) << said_;
  EXPECT_FALSE(fs::exists(scratch_ / "out.json"));

  // Here the database is good and the WordNet directory is missing; the message must name the file
  // that was looked for in it.
  EXPECT_NE(Run("curate " + Path("nouns.json") + " -o " + Path("out.json") + " --wordnet " + Path("nowhere")), 0);
  EXPECT_NE(said_.find("nowhere/data.noun: cannot open"), std::string::npos) << said_;
  EXPECT_FALSE(fs::exists(scratch_ / "out.json"));
}

}  // namespace
}  // namespace tools
