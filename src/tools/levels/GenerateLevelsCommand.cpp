/*
 * Registers a subcommand that grows level pools from word databases and writes them as one JSON
 * file. The words are read into a shared database, which a WordBaseManager component in a
 * simulated world works through while a progress bar follows its generator. The finished text is
 * then parsed back, filtered and counted, and it is written only if at least one level remains.
 * The input, the indent and the join check are all set on the component before generation starts.
 */
#include "tools/levels/GenerateLevelsCommand.h"

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "data/MainGameManagerDataBase.h"
#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "data/LevelsDataBase.h"
#include "platform/base/Json.h"
#include "tools/common/ContentFileInput.h"
#include "tools/common/KeepUntilExit.h"
#include "tools/common/PoolLevelFilter.h"
#include "tools/common/ProgressBar.h"
#include "tools/common/SimulatedRun.h"
#include "tools/common/ToolFailure.h"
#include "tools/common/ToolOutput.h"
#include "tools/common/WordDataBaseInput.h"
#include "tools/curation/StemCheck.h"
#include "tools/levels/WordBaseManager.h"

namespace tools {
namespace {

struct GenerateLevelsOptions {
  std::string database;
  std::string nouns;
  std::string adjectives;
  std::string output = "-";
  int indent = 2;
  bool verbose = false;
  bool noStemCheck = false;
};

// Adds the file's words after those already in input, so the order of calls is the order of the
// words. The two database types go through different readers, and a failed read ends the tool.
template <class DataBase>
void AppendWordsOf(const std::string& path, data::WordBaseManagerDataBase& input) {
  std::string error;
  std::optional<DataBase> read;
  if constexpr (std::is_same_v<DataBase, data::WordBaseManagerDataBase>) {
    read = ReadWordDataBase(path, error);
  } else {
    read = ReadContentRecord<DataBase>(path, data::FileKind::WordDataBase, error);
  }
  if (!read) FailTool(error);
  input.words.insert(input.words.end(), read->words.begin(), read->words.end());
}

std::shared_ptr<data::WordBaseManagerDataBase> ReadInput(const GenerateLevelsOptions& options) {
  auto input = std::make_shared<data::WordBaseManagerDataBase>();
  if (!options.database.empty()) {
    AppendWordsOf<data::WordBaseManagerDataBase>(options.database, *input);
  } else {
    // The game controller's copy reads its nouns, then its adjectives.
    if (!options.nouns.empty()) AppendWordsOf<data::MainGameManagerDataBase>(options.nouns, *input);
    if (!options.adjectives.empty()) AppendWordsOf<data::MainGameManagerDataBase>(options.adjectives, *input);
  }
  return input;
}

// Seeds due over the whole run, counting a phase that ends early as used up.
std::size_t SeedsDone(const data::LevelGenerator& generator) {
  // Indexed by phase. SeedsDue sums the pools of these same lengths, so the two must change
  // together or the bar would not end at its total.
  static constexpr int kSeedLengths[data::LevelGenerator::kPhaseCount] = {3, 5, 6, 7};
  std::size_t done = 0;
  for (int phase = 0; phase < data::LevelGenerator::kPhaseCount; ++phase) {
    const std::size_t poolSize = generator.PoolSize(kSeedLengths[phase]);
    // With pools of 100 and 200 seeds for the first two phases, phase 1 at word 40 gives 100 + 40
    // = 140. Phases still to come add nothing.
    if (phase < generator.CurrentPhase()) done += poolSize;
    if (phase == generator.CurrentPhase()) done += static_cast<std::size_t>(generator.CurrentWordInBase());
  }
  return done;
}

std::size_t SeedsDue(const data::LevelGenerator& generator) {
  return generator.PoolSize(3) + generator.PoolSize(5) + generator.PoolSize(6) + generator.PoolSize(7);
}

void Run(const GenerateLevelsOptions& options) {
  // Both sides are true when no input is given and both are false when the two kinds are mixed, so
  // equality catches either mistake. One of --nouns and --adjectives is enough.
  if (options.database.empty() == (options.nouns.empty() && options.adjectives.empty())) {
    FailTool("generate-levels: give either DB.json or --nouns/--adjectives");
  }
  std::shared_ptr<data::WordBaseManagerDataBase> input = ReadInput(options);

  // Definition parts naming their own word are logged by the generator; shown with --verbose.
  const bool stderrWas = engine::Log::StderrEnabled();
  // Set before generation starts and put back once it has ended, so the switch covers just the
  // generator's run.
  engine::Log::SetStderrEnabled(options.verbose);

  auto world = std::make_shared<engine::World>(engine::World::ClockKind::Simulated);
  auto manager = world->CreateObject("WordBaseManager")->AddComponent<WordBaseManager>();
  manager->WordDataBase = input;
  manager->JsonIndent = options.indent;
  std::shared_ptr<curation::StemCheck> stems;
  if (!options.noStemCheck) {
    stems = std::make_shared<curation::StemCheck>();
    // The lambda holds its own reference to stems, so the check lives as long as the component can
    // call it. With --no-stem-check CanJoinLevel is left as the component made it.
    manager->CanJoinLevel = [stems](const data::LevelGenerator::JoinOffer& offer) { return stems->FitsLevel(offer); };
  }
  // Starts the generation; the world has to be run, as below, until GenerationRunning turns false.
  manager->GenerateLevels();
  {
    // The inner block ends the bar's life before logging is restored and the phase report is
    // printed.
    ProgressBar bar("generate-levels");
    const data::LevelGenerator& generator = manager->Generator();
    RunWorldUntil(*world, [&] { return !manager->GenerationRunning(); },
                  [&] { bar.Update(SeedsDone(generator), SeedsDue(generator)); });
  }
  engine::Log::SetStderrEnabled(stderrWas);

  const bool toStdout = options.output.empty() || options.output == "-";
  // The report goes to stderr when the pool file itself takes standard output, which keeps the
  // JSON parseable.
  std::FILE* report = toStdout ? stderr : stdout;
  int phaseNumber = 1;
  for (const data::LevelGenerator::PhaseSummary& phase : manager->Generator().PhaseSummaries()) {
    // Phases are numbered from 1 here, while the generator's CurrentPhase counts from 0.
    std::fprintf(report, "phase %d (rings of %d letters): CurrentWordInBase %d, %d levels made\n", phaseNumber++,
                 phase.maxLetterCount, phase.seedsTaken, phase.levelsMade);
  }
  std::fflush(report);

  std::string text = manager->PoolFileText().value();
  std::size_t levels = 0;
  // The filter works on records, not text, hence the parse. If the text does not parse, levels
  // stays 0 and the run stops before writing.
  if (auto pools = engine::FromJson<data::LevelsDataBase>(text); pools.ok()) {
    if (PoolLevelFilter::ForWriting(pools.value(), "generate-levels", stderr) > 0) {
      // Printed again only when the filter reports a change; otherwise the component's own text is
      // written as it stands.
      text = engine::ToJsonText(pools.value(), options.indent);
    }
    const data::LevelsDataBase& kept = pools.value();
    // Counted after the filter, so pools that it empties are refused like pools that never had a
    // level.
    levels = kept.FirstLevels.size() + kept.SecondLevels.size() + kept.ThirdLevels.size() + kept.FourthLevels.size();
  }
  // A pool file without a level would give chapters without one: the game's menus would be empty.
  if (levels == 0) {
    FailTool("generate-levels: no level could be made: the input has no words of 3 to 8 letters that share "
             "their letters with others (nothing written)");
  }
  if (ToolStatus written = WriteOutputAtomically(options.output, text + "\n"); !written) {
    FailTool(written.message);
  }
  // A million records and the levels made of them, read on several threads, are slow to free
  // one by one: the exit takes them back.
  KeepUntilExit(std::move(world));
  KeepUntilExit(std::move(input));
}

}  // namespace

void RegisterGenerateLevelsCommand(CLI::App& app) {
  auto options = std::make_shared<GenerateLevelsOptions>();
  CLI::App* command = app.add_subcommand(
      "generate-levels", "Grow level pools (rings of 5 to 8 letters, three words each) from a word database");
  // Not marked as required, because --nouns or --adjectives can stand in for it; Run checks the
  // combination.
  command->add_option("database", options->database, "Word database JSON (\"words\": play records)");
  command->add_option("--nouns", options->nouns, "Noun database JSON, for the game controller's copy");
  command->add_option("--adjectives", options->adjectives, "Adjective database JSON, read after the nouns");
  command->add_option("-o,--output", options->output, "Level pool file to write ('-': standard output)")
      ->capture_default_str();
  command->add_option("--indent", options->indent, "Spaces per JSON level (-1: one line)")->capture_default_str();
  command->add_flag("--no-stem-check", options->noStemCheck,
                    "Let a word join a level even when its card shares a Snowball stem with an answer of the level "
                    "(its own included), a card of the level with it, or its answer with another (equal stems, or "
                    "a stem of 3+ letters beginning the other)");
  command->add_flag("--verbose", options->verbose, "Show the generator's log (definition parts naming their word)");
  // Runs once the subcommand's arguments are parsed. Capturing the shared pointer by value keeps
  // the bound option fields alive after this function returns.
  command->callback([options] { Run(*options); });
}

}  // namespace tools
