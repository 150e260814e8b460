/*
 * Runs the import-dictionary subcommand on small files and checks what a user would see: the exit
 * code, the messages on standard error and the JSON written. A good text must give a word database
 * that the game's own record type can read back. A bad one must name the problem and leave the
 * output path as it was, whether or not a file stood there before.
 */
#include "tools/levels/ImportDictionaryCommand.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Json.h"
#include "ToolCommandRun.h"
#include "support/FileText.h"
#include "support/ScratchDirectory.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class ImportDictionaryCommandTest : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // Runs the subcommand; returns its exit code and keeps what it wrote on stderr.
  int Run(std::vector<std::string> args) {
    // The subcommand's name goes first because RunToolCommand expects the arguments in the order
    // they are typed and reverses them itself.
    args.insert(args.begin(), "import-dictionary");
    return RunToolCommand(RegisterImportDictionaryCommand, args, stderr_);
  }

  testsupport::ScratchDirectory scratch_{"glossring-dictionary"};
  // Members are initialised in the order they are declared, so scratch_ has to stay above this
  // line.
  const fs::path dir_ = scratch_.Path();
  std::string stderr_;
};

const std::string kGoodText =
    "СЛОВАРЬ\r\n\r\n  КОТ м. Домашний зверь, ловящий мышей.\r\n\r\n  НОВЫЙ прил. 1. Недавно сделанный.\r\n"
    "2. Другой.\r\n\r\n  СОК м. Высокий стакан.";

TEST_F(ImportDictionaryCommandTest, WritesTheWordDatabaseWithKeysInFieldOrder) {
  const std::string out = (dir_ / "words.json").string();
  ASSERT_EQ(Run({Write("dict.txt", kGoodText), "-o", out}), 0) << stderr_;
  // The raw text is compared as well as the parsed record, because parsing would not show a change
  // in the order of the keys.
  const std::string json = testsupport::ReadFileText(out);
  EXPECT_NE(json.find(R"({"words":[{"word":"кот","defenition":"Домашний зверь, ловящий мышей.","partOfSpeech":"noun",)"
                      R"("activatedTips":[],"wordPassed":false})"),
            std::string::npos)
      << json;
  const auto base = engine::FromJson<data::WordBaseManagerDataBase>(json);
  ASSERT_TRUE(base.ok());
  ASSERT_EQ(base.value().words.size(), 2u);
  EXPECT_EQ(base.value().words[1]->word, "новый");
  EXPECT_EQ(base.value().words[1]->partOfSpeech, "adj");
  EXPECT_EQ(base.value().words[1]->defenition, "Недавно сделанный.");
  EXPECT_NE(stderr_.find("2 words (1 nouns, 1 adjectives)"), std::string::npos) << stderr_;
}

// Skipped entries do not make the run fail: the exit code stays 0 as long as something was
// accepted.
TEST_F(ImportDictionaryCommandTest, ListsSkippedEntriesWithFileAndLine) {
  const std::string input = Write("dict.txt", kGoodText);
  ASSERT_EQ(Run({input, "-o", (dir_ / "words.json").string(), "--list-skipped"}), 0) << stderr_;
  EXPECT_NE(stderr_.find(input + ":8: skipped сок: definition contains the word"), std::string::npos) << stderr_;
}

TEST_F(ImportDictionaryCommandTest, FailuresNameTheProblemExitNonZeroAndLeaveTheOutputAlone) {
  const struct {
    const char* name;
    std::string file;
    std::string message;
  } cases[] = {
      {"missing file", (dir_ / "absent.txt").string(), "absent.txt: cannot read"},
      {"bare LF", Write("lf.txt", "СЛОВАРЬ\r\n\r\n  КОТ м. Зверь.\nЛЕС м. Деревья."), "lf.txt:3:"},
      {"another encoding", Write("cp1251.txt", "\r\n\r\n  \xCA\xCE\xD2 \xEC. \xC7\xE2\xE5\xF0\xFC."), "cp1251.txt:3:3: invalid UTF-8"},
      {"nothing accepted", Write("empty.txt", "СЛОВАРЬ\r\n\r\n  СОК м. Высокий стакан."), "nothing written"},
  };
  const std::string out = (dir_ / "words.json").string();
  for (const auto& c : cases) {
    // Each input runs twice: first over an existing file, which must keep its content, then with
    // no file there, when none may appear.
    std::ofstream(out, std::ios::binary) << "old";
    EXPECT_NE(Run({c.file, "-o", out}), 0) << c.name;
    EXPECT_NE(stderr_.find(c.message), std::string::npos) << c.name << ": " << stderr_;
    EXPECT_EQ(testsupport::ReadFileText(out), "old") << c.name;
    fs::remove(out);
    EXPECT_NE(Run({c.file, "-o", out}), 0) << c.name;
    EXPECT_FALSE(fs::exists(out)) << c.name;
  }
  // The three files are the inputs written above; absent.txt was never made and the output is
  // removed in each round. A temporary file left behind would make it four.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3) << "no temporary files";
}

}  // namespace
}  // namespace tools
