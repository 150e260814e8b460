/*
 * Turns one chapter file into a tab-separated table of its cards and the rules each one breaks.
 * CLI11 fills a shared argument struct while it parses, and the callback then runs the whole job
 * on it: read the chapter file, load the frequency source of the chosen language, review the
 * cards, write the table. The table is written only after all rows exist, and the counts are
 * printed only after that write succeeds.
 */
#include "tools/curation/CardTableCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>

#include "data/LocationCollection.h"
#include "tools/common/ContentFileInput.h"
#include "tools/common/ToolFailure.h"
#include "tools/common/ToolOutput.h"
#include "tools/curation/CardReview.h"
#include "tools/curation/CorpusFrequency.h"
#include "tools/curation/FrequencyBands.h"

namespace tools {
namespace {

// The values set here are also the defaults shown in the help text, since capture_default_str
// reads them at registration.
struct CardTableArguments {
  std::string chapters;
  std::string output = "-";
  std::string language = "en";
  std::string bandsDir = curation::FrequencyBands::kDefaultDirectory;
  std::string corpus = curation::CorpusFrequency::kDefaultDirectory;
};

void RunCardTable(const CardTableArguments& args) {
  std::string error;
  std::optional<data::LocationCollection> file =
      ReadContentRecord<data::LocationCollection>(args.chapters, data::FileKind::ChapterFile, error);
  // The later *file relies on FailTool not returning.
  if (!file) FailTool(error);
  // Must outlive rules and corpus, which keep references to it.
  const curation::StemCheck stems;
  const curation::ClueRules rules(stems);
  curation::FrequencyBands bands;
  curation::CorpusFrequency corpus(stems);
  std::function<std::string(const std::string&)> frequency;
  if (args.language == "en") {
    if (ToolStatus loaded = bands.Load(args.bandsDir); !loaded) FailTool(loaded.message);
    // Captures the locals by reference, so it may be called only within this function. Band 10
    // reads "SCOWL 10", band 0 reads "rare".
    frequency = [&](const std::string& word) {
      const int band = bands.BandOf(word);
      return band == 0 ? std::string("rare") : "SCOWL " + std::to_string(band);
    };
  } else {
    if (ToolStatus loaded = corpus.Load(args.corpus); !loaded) FailTool(loaded.message);
    frequency = [&](const std::string& word) { return std::to_string(corpus.Count(word)) + " in corpus"; };
  }
  const std::vector<curation::CardRow> rows = curation::ReviewCards(*file, rules, frequency);
  // Stops before the output is touched, so an existing table is not replaced by a bare header.
  if (rows.empty()) FailTool(args.chapters + ": no card to review (nothing written)");
  std::size_t failing = 0;
  // Counts cards, not broken rules: a card that breaks three adds 1.
  for (const auto& row : rows) failing += row.broken.empty() ? 0 : 1;
  if (ToolStatus written = WriteOutputAtomically(args.output, curation::CardTableText(rows)); !written) {
    FailTool(written.message);
  }
  // Goes to standard error because the table itself may be going to standard output.
  std::fprintf(stderr, "card-table: %zu cards, %zu breaking a rule\n", rows.size(), failing);
}

}  // namespace

void RegisterCardTableCommand(CLI::App& app) {
  // The options bind to these fields and the callback runs after this function has returned, so
  // the lambda's copy of the pointer keeps them alive.
  auto args = std::make_shared<CardTableArguments>();
  CLI::App* command = app.add_subcommand(
      "card-table",
      "Write every card of a chapter file as a tab-separated table: chapter, level, answer, clue (the\n"
      "card as shown), ring, frequency (English: the smallest SCOWL list holding the answer, 10 the\n"
      "commonest; Russian: corpus words sharing its stem) and the checks: \"ok\", or the rules the card\n"
      "breaks (length over 60, sentence case, labels, quotations, giveaway of an answer of its level by\n"
      "name, stem or Russian root, family game, family of an earlier answer).");
  command->add_option("chapters", args->chapters, "Chapter file JSON")->required();
  command->add_option("-o,--output", args->output, "Table to write ('-': standard output)")->capture_default_str();
  command->add_option("--language", args->language, "en or ru")
      ->check(CLI::IsMember({"en", "ru"}))
      ->capture_default_str();
  command->add_option("--bands", args->bandsDir, "SCOWL word lists (English)")->capture_default_str();
  command->add_option("--corpus", args->corpus, "Russian text files whose word counts give the frequency")
      ->capture_default_str();
  command->callback([args] { RunCardTable(*args); });
}

}  // namespace tools
