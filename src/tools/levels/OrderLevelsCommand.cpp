#include "tools/levels/OrderLevelsCommand.h"

#include <memory>
#include <string>

#include "data/LevelsDataBase.h"
#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Json.h"
#include "tools/common/ContentFileInput.h"
#include "tools/common/ToolFailure.h"
#include "tools/common/ToolOutput.h"
#include "tools/levels/LevelDifficulty.h"

namespace tools {
namespace {

struct OrderLevelsOptions {
  std::string pools;
  std::string words;
  std::string output = "-";
  int indent = 2;
};

void Run(const OrderLevelsOptions& options) {
  std::string error;
  std::optional<data::LevelsDataBase> pools =
      ReadContentRecord<data::LevelsDataBase>(options.pools, data::FileKind::LevelPoolFile, error);
  if (!pools) FailTool(error);
  std::optional<data::WordBaseManagerDataBase> words =
      ReadContentRecord<data::WordBaseManagerDataBase>(options.words, data::FileKind::WordDataBase, error);
  if (!words) FailTool(error);
  LevelDifficulty(words->words).Order(*pools);
  if (ToolStatus written = WriteOutputAtomically(options.output, engine::ToJsonText(*pools, options.indent) + "\n");
      !written) {
    FailTool(written.message);
  }
}

}  // namespace

void RegisterOrderLevelsCommand(CLI::App& app) {
  auto options = std::make_shared<OrderLevelsOptions>();
  CLI::App* command = app.add_subcommand(
      "order-levels",
      "Sort each pool of a level pool file easiest first: by the mean position of a level's words in\n"
      "the word database it was grown from (commonest first), so build-chapters gives chapter 1 the\n"
      "easiest levels. Equal levels keep their order; the levels themselves are not changed.");
  command->add_option("pools", options->pools, "Level pool file JSON from generate-levels")->required();
  command->add_option("--words", options->words, "The word database the pools were grown from")->required();
  command->add_option("-o,--output", options->output, "Level pool file to write ('-': standard output)")
      ->capture_default_str();
  command->add_option("--indent", options->indent, "Spaces per JSON level (-1: one line)")->capture_default_str();
  command->callback([options] { Run(*options); });
}

}  // namespace tools
