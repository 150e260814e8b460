/*
 * Registers a subcommand that reads a level pool file, has a WordBaseManager component deal it
 * into chapters and writes the result as JSON. The pools are filtered first, then handed to the
 * component as JSON text. Errors and an empty deal end the run before the output is touched.
 */
#include "tools/levels/BuildChaptersCommand.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "data/LevelsDataBase.h"
#include "platform/base/Json.h"
#include "tools/common/ContentFileInput.h"
#include "tools/common/JsonInput.h"
#include "tools/common/PoolLevelFilter.h"
#include "tools/common/ToolFailure.h"
#include "tools/common/ToolOutput.h"
#include "tools/levels/WordBaseManager.h"

namespace tools {
namespace {

struct BuildChaptersOptions {
  std::string pools;
  std::string output = "-";
  int indent = 2;
};

void Run(const BuildChaptersOptions& options) {
  std::string error;
  std::optional<data::LevelsDataBase> pools =
      ReadContentRecord<data::LevelsDataBase>(options.pools, data::FileKind::LevelPoolFile, error);
  // pools is dereferenced right after this, so FailTool must not return.
  if (!pools) FailTool(error);
  PoolLevelFilter::ForDealing(*pools, options.pools, stderr);

  engine::World world(engine::World::ClockKind::Simulated);
  auto manager = world.CreateObject("WordBaseManager")->AddComponent<WordBaseManager>();
  manager->ItemsForLocationCollection = engine::ToJsonText(*pools);
  manager->JsonIndent = options.indent;
  manager->CreateLocationCollection();
  // This check has to come before the built collection and its text are dereferenced below.
  if (manager->LastBuildError()) FailTool(DescribeJsonError(options.pools, *manager->LastBuildError()));

  std::size_t levels = 0;
  for (const auto& chapter : manager->BuiltLocationCollection()->Locations) levels += chapter->Levels.size();
  // Stopping here leaves an earlier output file as it was.
  if (levels == 0) FailTool(options.pools + ": no level to deal into chapters (nothing written)");

  const bool toStdout = options.output.empty() || options.output == "-";
  // When the JSON goes to standard output, the chapter counts move to stderr so that they don't
  // mix with it.
  std::FILE* report = toStdout ? stderr : stdout;
  for (const auto& chapter : manager->BuiltLocationCollection()->Locations) {
    std::fprintf(report, "chapter %d: %zu levels\n", chapter->LocationLevelIndex, chapter->Levels.size());
  }
  std::fflush(report);

  if (ToolStatus written = WriteOutputAtomically(options.output, *manager->LocationCollectionText() + "\n"); !written) {
    FailTool(written.message);
  }
}

}  // namespace

void RegisterBuildChaptersCommand(CLI::App& app) {
  // The options are bound by reference and filled during parsing, after this function has
  // returned; the callback's copy of the pointer keeps them alive until then.
  auto options = std::make_shared<BuildChaptersOptions>();
  CLI::App* command = app.add_subcommand(
      "build-chapters", "Deal a level pool file into nine chapters of nine levels (rings 5, 6, 6, 6, 7, 7, 7, 8, 8)");
  command->add_option("pools", options->pools, "Level pool file JSON from generate-levels")->required();
  command->add_option("-o,--output", options->output, "Chapter file to write ('-': standard output)")
      ->capture_default_str();
  command->add_option("--indent", options->indent, "Spaces per JSON level (-1: one line)")->capture_default_str();
  command->callback([options] { Run(*options); });
}

}  // namespace tools
