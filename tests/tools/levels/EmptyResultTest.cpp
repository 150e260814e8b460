// A level tool whose result would hold no level fails with the reason and writes nothing: a
// chapter file of empty chapters would give the game "0/9" chapters with empty level menus, and
// an empty ordered pool file or review table would only hide that further down the line.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ToolCommandRun.h"
#include "support/ScratchDirectory.h"
#include "tools/levels/BuildChaptersCommand.h"
#include "tools/curation/CardTableCommand.h"
#include "tools/levels/GenerateLevelsCommand.h"
#include "tools/levels/OrderLevelsCommand.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch directory of its own and one program that knows all four level
// commands, so that the output of one can be checked and another run straight after it.
class EmptyResultTest : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = scratch_.Path() / name;
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a command opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  int Run(const std::vector<std::string>& args) {
    return RunToolCommand(
        [](CLI::App& app) {
          RegisterGenerateLevelsCommand(app);
          RegisterBuildChaptersCommand(app);
          RegisterOrderLevelsCommand(app);
          RegisterCardTableCommand(app);
        },
        args, said_);
  }

  testsupport::ScratchDirectory scratch_{"glossring-empty-result"};
  // Overwritten by every Run, so a message has to be checked before the next command.
  std::string said_;
};

TEST_F(EmptyResultTest, NoUsableWordMakesNoPoolFileAndNoLevelMakesNoChapterFile) {
  // The file is well formed and holds one word that makes no level. It serves again as the word
  // list of order-levels, so that command fails for its empty pools and not for a missing list.
  const std::string words = Write("words.json", R"({"words":[{"word":"a","defenition":"the letter","partOfSpeech":"noun"}]})");
  const fs::path pools = scratch_.Path() / "pools.json";
  EXPECT_NE(Run({"generate-levels", words, "-o", pools.string(), "--no-stem-check"}), 0);
  EXPECT_NE(said_.find("no level could be made"), std::string::npos) << said_;
  EXPECT_FALSE(fs::exists(pools));

  // All four pools are present but empty, which sets this case apart from a file that cannot be
  // read.
  const std::string empty = Write("empty-pools.json", R"({"FirstLevels":[],"SecondLevels":[],"ThirdLevels":[],"FourthLevels":[]})");
  const fs::path chapters = scratch_.Path() / "chapters.json";
  EXPECT_NE(Run({"build-chapters", empty, "-o", chapters.string()}), 0);
  EXPECT_NE(said_.find("no level to deal"), std::string::npos) << said_;
  EXPECT_FALSE(fs::exists(chapters));

  const fs::path ordered = scratch_.Path() / "ordered.json";
  EXPECT_NE(Run({"order-levels", empty, "--words", words, "-o", ordered.string()}), 0);
  EXPECT_NE(said_.find("no level to order"), std::string::npos) << said_;
  EXPECT_FALSE(fs::exists(ordered));

  // The one location makes the chapter file non-empty, yet it has no levels and therefore no card.
  const std::string noCards = Write("no-cards.json", R"({"Locations":[{"LocationLevelIndex":0,"Levels":[]}]})");
  const fs::path table = scratch_.Path() / "cards.tsv";
  EXPECT_NE(Run({"card-table", noCards, "--language", "en", "-o", table.string()}), 0);
  EXPECT_NE(said_.find("no card to review"), std::string::npos) << said_;
  EXPECT_FALSE(fs::exists(table));
}

}  // namespace
}  // namespace tools
