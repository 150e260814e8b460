#include "tools/curation/CurateCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tools/common/InputFile.h"
#include "tools/common/ToolFailure.h"
#include "tools/common/ToolOutput.h"
#include "tools/curation/EnglishCurator.h"
#include "tools/curation/WordDatabaseFile.h"
#include "tools/wordnet/WordNetDirectory.h"

namespace tools {
namespace {

struct CurateArguments {
  std::vector<std::string> inputs;
  std::string output;
  std::string wordnetDir = wordnet::WordNetDirectory::kDefaultPath;
  std::string wordList = curation::CommonWordList::kDefaultPath;
  bool noWordnet = false;
  bool noWordList = false;
  // Ten tags keeps about 2,300 everyday words, enough for nine full chapters.
  std::uint32_t minTags = 10;
  std::size_t limit = 0;
};

std::string ReadOrFail(const std::string& path) {
  std::string error;
  std::optional<std::string> text = ReadInputFile(path, error);
  if (!text) FailTool(error);
  return std::move(*text);
}

void RunCurate(const CurateArguments& args) {
  curation::WordDatabaseText merged;
  for (const std::string& path : args.inputs) {
    curation::WordDatabaseText database;
    ToolStatus status = curation::WordDatabaseFile::Parse(path, ReadOrFail(path), database);
    if (!status) FailTool(status.message);
    merged.playForm = merged.playForm || database.playForm;
    merged.words.insert(merged.words.end(), database.words.begin(), database.words.end());
  }

  curation::CommonWordList commonWords;
  if (!args.noWordList) commonWords.Read(ReadOrFail(args.wordList));

  wordnet::WordNetEngine reader;
  curation::TagCountList tagCounts;
  if (!args.noWordnet) {
    if (auto error = wordnet::WordNetDirectory::Load(args.wordnetDir, reader)) FailTool(error->Text());
    std::string countsPath = args.wordnetDir + "/cntlist.rev";
    if (std::size_t badLine = tagCounts.Read(ReadOrFail(countsPath))) {
      FailTool(FormatInputError(countsPath, static_cast<int>(badLine), 0, "not a \"sense_key sense_number count\" line"));
    }
  }

  curation::CurationOptions options;
  options.commonWords = args.noWordList ? nullptr : &commonWords;
  options.tagCounts = args.noWordnet ? nullptr : &tagCounts;
  options.minTagCount = args.minTags;
  options.limit = args.limit;
  curation::OffensiveWords offensive(args.noWordnet ? nullptr : &reader);
  curation::EnglishCurator curator(options, offensive);
  curation::CurationReport report;
  auto kept = curator.Curate(merged.words, report);

  ToolStatus written = WriteOutputAtomically(args.output, curation::WordDatabaseFile::Write(kept, merged.playForm));
  if (!written) FailTool(written.message);
  std::fprintf(stderr,
               "curate: %zu read, %zu not plain words, %zu uncommon, %zu offensive, %zu giving the answer away, "
               "%zu repeated, %zu over the limit; %zu kept\n",
               report.read, report.notPlain, report.uncommon, report.offensive, report.givesAnswerAway, report.repeated,
               report.overLimit, report.kept);
}

}  // namespace

void RegisterCurateCommand(CLI::App& app) {
  auto args = std::make_shared<CurateArguments>();
  CLI::App* command = app.add_subcommand(
      "curate", "Keep common, clean words whose definitions do not give them away, most familiar first");
  command->add_option("databases", args->inputs, "Word database JSON files (builder or play records), merged in order")
      ->required();
  command->add_option("-o,--output", args->output, "Where to write the curated database (\"-\": standard output)")
      ->required();
  command->add_option("--wordnet", args->wordnetDir,
                      "WordNet directory: tag counts (cntlist.rev) and usage domains of offensive senses")
      ->capture_default_str();
  command->add_flag("--no-wordnet", args->noWordnet, "Use no WordNet signal (keeps input order, list checks only)");
  command->add_option("--words", args->wordList, "Everyday word list, one word a line")->capture_default_str();
  command->add_flag("--no-word-list", args->noWordList, "Do not require answers to be in the word list");
  command->add_option("--min-tags", args->minTags, "Fewest tags in the concordance texts a common word needs")
      ->capture_default_str();
  command->add_option("--limit", args->limit, "Keep at most this many words (0: all)")->capture_default_str();
  command->callback([args] { RunCurate(*args); });
}

}  // namespace tools
