/*
 * Runs one dictionary import from the command line to the written word database. Registration
 * binds the command-line values to a shared ImportOptions, and the parsed command calls RunImport
 * with it. RunImport hands the file's bytes to a WordBaseManager, steps a simulated world until
 * its routine ends, then streams the records to the output. Progress aside, the skipped list and
 * the closing counts go to standard error, so standard output can carry the JSON.
 */
#include "tools/levels/ImportDictionaryCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/base/Text.h"
#include "tools/common/InputFile.h"
#include "tools/common/KeepUntilExit.h"
#include "tools/common/ProgressBar.h"
#include "tools/common/SimulatedRun.h"
#include "tools/common/ToolFailure.h"
#include "tools/common/ToolOutput.h"
#include "tools/dictionary/DictionaryImporter.h"
#include "tools/levels/WordBaseManager.h"

namespace tools {
namespace {

struct ImportOptions {
  std::string input;
  std::string output = "-";
  int indent = -1;
  bool listSkipped = false;
};

// Prints one line per skipped entry in the form path:line: skipped word: reason. An entry without
// a word shows "-" in its place.
void ReportSkipped(const std::string& path, const DictionaryImporter& importer) {
  for (const DictionaryImporter::SkippedEntry& skipped : importer.Skipped()) {
    const std::string word = skipped.word.empty() ? std::string("-") : engine::text::ToUtf8(skipped.word);
    const std::string line = path + ":" + std::to_string(skipped.line) + ": skipped " + word + ": " +
                             std::string(Describe(skipped.reason));
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void RunImport(const ImportOptions& options) {
  std::string error;
  std::optional<std::string> bytes = ReadInputFile(options.input, error);
  // The dereference of bytes further down relies on FailTool not returning.
  if (!bytes) FailTool(error);

  // The import runs as the development component does in a scene: started, then one frame on.
  engine::World world(engine::World::ClockKind::Simulated);
  auto manager = world.CreateObject("WordBaseManager")->AddComponent<WordBaseManager>();
  manager->WordBaseToDevelop = std::move(*bytes);  // the file's text is not needed twice
  manager->JsonIndent = options.indent;
  // Another encoding or bare LF line ends would import as garbage or as one giant entry.
  manager->RefuseBrokenText = true;
  // The text goes to the output as it is made: held whole it would be larger than the input.
  manager->HoldDataBaseText = false;
  manager->DropTextAfterImport = true;
  {
    ProgressBar bar("import-dictionary");
    manager->ImportProgress = [&bar](std::size_t done, std::size_t total) { bar.Update(done, total); };
    manager->Split();
    // Split only starts the routine, which waits for the next frame before it imports, so nothing
    // is read until the world is stepped here.
    RunWorldUntil(world, [&] { return !manager->SplitRunning(); });
    // The callback holds a reference to bar, which dies at the end of this block, so it must be
    // cleared first.
    manager->ImportProgress = {};
  }
  // A refused text also leaves the word list empty, so this test comes before the empty check to
  // report the position of the break instead.
  if (const auto& problem = manager->TextProblem()) {
    FailTool(FormatInputError(options.input, problem->line, problem->column, problem->what));
  }
  const DictionaryImporter& importer = manager->Importer();
  const auto& words = manager->WordsList();
  if (options.listSkipped) ReportSkipped(options.input, importer);
  if (words.empty()) FailTool(options.input + ": no noun or adjective entry passed the checks; nothing written");
  // Called during the write below. It lends the manager's records to the writer and puts them
  // back, so words is filled again for the counts.
  const TextPieces text = [&](const auto& write) { return manager->WriteDataBaseText(write); };
  if (const ToolStatus written = WriteOutputAtomically(options.output, text); !written) {
    FailTool(written.message);
  }

  std::size_t nouns = 0;
  // Each comparison adds 0 or 1: five words with three nouns leave two adjectives in the summary.
  for (const auto& word : words) nouns += word->partOfSpeech == "noun";  // the rest are "adj"
  std::fprintf(stderr, "import-dictionary: %zu words (%zu nouns, %zu adjectives), %zu entries skipped\n",
               words.size(), nouns, words.size() - nouns, importer.Skipped().size());
  // This empties the importer and the word list that importer and words refer to, so it has to
  // follow the summary.
  KeepUntilExit(manager->TakeImportResults());
}

}  // namespace

void RegisterImportDictionaryCommand(CLI::App& app) {
  // The callback's copy of this pointer keeps the bound fields alive after this function returns,
  // since parsing fills them later.
  auto options = std::make_shared<ImportOptions>();
  CLI::App* command = app.add_subcommand(
      "import-dictionary", "Turn a Russian dictionary text (CR LF lines) into a word database of nouns and adjectives");
  command->add_option("FILE", options->input, "Dictionary text, UTF-8 (\"-\" for standard input)")->required();
  command->add_option("-o,--output", options->output, "Word database JSON to write ('-': standard output)")
      ->capture_default_str();
  command->add_option("--indent", options->indent, "Spaces per JSON level (-1: one line)")->capture_default_str();
  command->add_flag("--list-skipped", options->listSkipped,
                    "List every skipped entry with its line and the reason on standard error");
  command->callback([options] { RunImport(*options); });
}

}  // namespace tools
