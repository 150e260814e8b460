// glossring-tools: the content pipeline, one subcommand per tool. Every tool reads files and
// writes one file (or standard output), so the steps chain in scripts/build-content.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <new>

#include "platform/base/Random.h"
#include "platform/store/FileSizeLimit.h"
#include "tools/common/FileWriting.h"
#include "tools/levels/BuildChaptersCommand.h"
#include "tools/levels/GenerateLevelsCommand.h"
#include "tools/levels/ImportDictionaryCommand.h"
#include "tools/levels/OrderLevelsCommand.h"

#if GLOSSRING_TOOLS_CURATION
#include "tools/curation/CardTableCommand.h"
#include "tools/curation/CurateCommand.h"
#endif
#if GLOSSRING_TOOLS_WORDNET
#include GLOSSRING_TOOLS_WORDNET_HEADER
#endif

namespace {

int Run(int argc, char** argv) {
  CLI::App app("Glossring content tools: word databases, level pools and chapter files", "glossring-tools");
  app.require_subcommand(1);
  std::uint64_t seed = 1;
  app.add_option("--seed", seed, "Seed of the random source, for reproducible output")->capture_default_str();
  bool force = false;
  app.add_flag("--force", force, "Replace output files even when they are read-only");
  app.fallthrough();  // --force may come after the command too
  app.parse_complete_callback([&seed, &force] {
    engine::Random::Seed(seed);
    tools::detail::SetReplaceReadOnlyOutputs(force);
  });

#if GLOSSRING_TOOLS_WORDNET
  tools::RegisterWordnetCommands(app);
#endif
#if GLOSSRING_TOOLS_CURATION
  tools::RegisterCurateCommand(app);
  tools::RegisterCardTableCommand(app);
#endif
  tools::RegisterImportDictionaryCommand(app);
  tools::RegisterGenerateLevelsCommand(app);
  tools::RegisterOrderLevelsCommand(app);
  tools::RegisterBuildChaptersCommand(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past a file-size limit then fails with a message, like one on a full disk.
  engine::IgnoreFileSizeLimitSignal();
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "glossring-tools: out of memory\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glossring-tools: stopped by an unexpected error: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "glossring-tools: stopped by an unexpected error\n");
  }
  return 70;
}
