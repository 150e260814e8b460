/*
 * Reads a level pool file and a word database, ranks the words, sorts the pools by those ranks and
 * writes them back out. The ranking is the database's own order, or the corpus counts when a
 * corpus directory is given. Inputs are loaded and checked before the output is written, and each
 * failure ends in FailTool with its message. Registration binds the options that Run receives once
 * the command is parsed.
 */
#include "tools/levels/OrderLevelsCommand.h"

#include <memory>
#include <string>

#include "data/LevelsDataBase.h"
#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Json.h"
#include "tools/common/ContentFileInput.h"
#include "tools/common/ToolFailure.h"
#include "tools/common/ToolOutput.h"
#include "tools/common/WordDataBaseInput.h"
#include "tools/curation/CorpusFrequency.h"
#include "tools/curation/StemCheck.h"
#include "tools/levels/LevelDifficulty.h"

namespace tools {
namespace {

struct OrderLevelsOptions {
  std::string pools;
  std::string words;
  std::string output = "-";
  std::string corpus;
  int indent = 2;
};

void Run(const OrderLevelsOptions& options) {
  std::string error;
  std::optional<data::LevelsDataBase> pools =
      ReadContentRecord<data::LevelsDataBase>(options.pools, data::FileKind::LevelPoolFile, error);
  if (!pools) FailTool(error);
  // Only a file with all four pools empty is rejected; a single empty pool passes and simply has
  // nothing to sort.
  if (pools->FirstLevels.empty() && pools->SecondLevels.empty() && pools->ThirdLevels.empty() &&
      pools->FourthLevels.empty()) {
    FailTool(options.pools + ": no level to order (nothing written)");
  }
  std::optional<data::WordBaseManagerDataBase> words = ReadWordDataBase(options.words, error);
  if (!words) FailTool(error);
  std::vector<std::string> easiestFirst;
  // An empty corpus option means --corpus was not given, so the database is taken to be listed
  // easiest first already.
  if (options.corpus.empty()) {
    easiestFirst = LevelDifficulty::InOrder(words->words);
  } else {
    const curation::StemCheck stems;
    curation::CorpusFrequency corpus(stems);
    if (ToolStatus loaded = corpus.Load(options.corpus); !loaded) FailTool(loaded.message);
    // Counts of 5, 9 and 5 for a, b and c give the order b, a, c. A word the corpus never mentions
    // counts 0 and lands at the end, yet still ranks ahead of words absent from the database.
    easiestFirst = LevelDifficulty::ByFrequency(words->words, [&](const std::string& word) { return corpus.Count(word); });
  }
  // The ranks are needed for this one call only, so the object is a temporary; the pools are
  // sorted in place.
  LevelDifficulty(easiestFirst).Order(*pools);
  if (ToolStatus written = WriteOutputAtomically(options.output, engine::ToJsonText(*pools, options.indent) + "\n");
      !written) {
    FailTool(written.message);
  }
}

}  // namespace

void RegisterOrderLevelsCommand(CLI::App& app) {
  // Shared with the callback, because the option bindings and Run use these fields after this
  // function has returned.
  auto options = std::make_shared<OrderLevelsOptions>();
  CLI::App* command = app.add_subcommand(
      "order-levels",
      "Sort each pool of a level pool file easiest first: by the mean rank of a level's words in the\n"
      "word database it was grown from (commonest first), or, with --corpus, among the database's\n"
      "words ranked by how often their stems turn up in the corpus, so build-chapters gives chapter 1\n"
      "the easiest levels. Equal levels keep their order; the levels themselves are not changed.");
  command->add_option("pools", options->pools, "Level pool file JSON from generate-levels")->required();
  command->add_option("--words", options->words, "The word database the pools were grown from")->required();
  command->add_option("-o,--output", options->output, "Level pool file to write ('-': standard output)")
      ->capture_default_str();
  command->add_option("--corpus", options->corpus,
                      "Rank words by their stems' counts in this directory of text files (Russian: " +
                          std::string(curation::CorpusFrequency::kDefaultDirectory) + ")");
  command->add_option("--indent", options->indent, "Spaces per JSON level (-1: one line)")->capture_default_str();
  command->callback([options] { Run(*options); });
}

}  // namespace tools
