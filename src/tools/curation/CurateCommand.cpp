/*
 * Runs the curation of word databases from the command line. The inputs are merged into one list,
 * the reference data that the flags leave switched on is loaded, and EnglishCurator picks the
 * records and fills a report. Missing or malformed input ends the run through FailTool with a
 * message, and so do clues that do not fit their word, all before the output is written. A summary
 * of the report goes to standard error at the end.
 */
#include "tools/curation/CurateCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tools/common/InputFile.h"
#include "tools/common/ToolFailure.h"
#include "tools/common/ToolOutput.h"
#include "tools/curation/EditorFile.h"
#include "tools/curation/EnglishCurator.h"
#include "tools/curation/FrequencyBands.h"
#include "tools/curation/MainSense.h"
#include "tools/curation/StemCheck.h"
#include "tools/curation/WordDatabaseFile.h"
#include "tools/wordnet/WordNetDirectory.h"

namespace tools {
namespace {

// Fields keep these values unless their option is given. An empty clues or leftOut path means that
// no such editor's file is used, which is why those two need no "no" flag of their own.
struct CurateArguments {
  std::vector<std::string> inputs;
  std::string output;
  std::string wordnetDir = wordnet::WordNetDirectory::kDefaultPath;
  std::string wordList = curation::CommonWordList::kDefaultPath;
  bool noWordnet = false;
  bool noWordList = false;
  // Five tags keeps about 2,400 everyday words with their main sense, enough for nine full chapters.
  std::uint32_t minTags = 5;
  std::uint32_t verbLead = 4;
  bool noStemCheck = false;
  std::size_t limit = 0;
  std::string clues;
  std::string leftOut;
  std::string bandsDir = curation::FrequencyBands::kDefaultDirectory;
  bool noBands = false;
};

// For files the run cannot do without. The dereference at the end relies on FailTool not
// returning.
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
    // One input in play form is enough to have the merged database written in play form, whatever
    // the order of the inputs.
    merged.playForm = merged.playForm || database.playForm;
    // Records are appended in command-line order and repeats are not removed here, so a word found
    // in two inputs reaches the curator with the records of both.
    merged.words.insert(merged.words.end(), database.words.begin(), database.words.end());
  }

  curation::CommonWordList commonWords;
  // With --no-word-list the file is not even opened, so it need not exist. The WordNet, clue,
  // left-out and band inputs below are skipped in the same way.
  if (!args.noWordList) commonWords.Read(ReadOrFail(args.wordList));

  wordnet::WordNetEngine reader;
  curation::TagCountList tagCounts;
  // When WordNet is switched off, reader and tagCounts stay empty; the options below then pass
  // null, so that empty data is not taken for a word without tags.
  if (!args.noWordnet) {
    if (auto error = wordnet::WordNetDirectory::Load(args.wordnetDir, reader)) FailTool(error->Text());
    std::string countsPath = args.wordnetDir + "/cntlist.rev";
    // Read gives the number of the first line it could not take, or 0 when all went well, so a
    // nonzero result goes straight into the error message as the line.
    if (std::size_t badLine = tagCounts.Read(ReadOrFail(countsPath))) {
      FailTool(FormatInputError(countsPath, static_cast<int>(badLine), 0, "not a \"sense_key sense_number count\" line"));
    }
  }

  curation::ClueFile clues;
  if (!args.clues.empty()) {
    if (ToolStatus status = clues.Read(args.clues, ReadOrFail(args.clues)); !status) FailTool(status.message);
  }
  curation::LeftOutList leftOut;
  if (!args.leftOut.empty()) {
    if (ToolStatus status = leftOut.Read(args.leftOut, ReadOrFail(args.leftOut)); !status) FailTool(status.message);
  }
  curation::FrequencyBands bands;
  if (!args.noBands) {
    if (ToolStatus status = bands.Load(args.bandsDir); !status) FailTool(status.message);
  }

  // Declared after reader and tagCounts, which it is built on, so it is destroyed before them.
  curation::MainSense mainSense(reader, tagCounts);
  curation::StemCheck stems;
  // The options hold plain pointers to the locals above, which must therefore live until Curate
  // has returned. A null pointer stands for a source that is switched off; each one is tied to the
  // same flag or path that decided above whether to load it, and the two conditions must stay in
  // step.
  curation::CurationOptions options;
  options.commonWords = args.noWordList ? nullptr : &commonWords;
  options.tagCounts = args.noWordnet ? nullptr : &tagCounts;
  options.mainSense = args.noWordnet ? nullptr : &mainSense;
  options.stems = args.noStemCheck ? nullptr : &stems;
  options.minTagCount = args.minTags;
  options.verbLead = args.verbLead;
  options.limit = args.limit;
  options.clues = args.clues.empty() ? nullptr : &clues;
  options.leftOut = args.leftOut.empty() ? nullptr : &leftOut;
  options.bands = args.noBands ? nullptr : &bands;
  // Follows the same convention: null rather than an empty reader when WordNet is off.
  curation::OffensiveWords offensive(args.noWordnet ? nullptr : &reader);
  curation::EnglishCurator curator(options, offensive);
  curation::CurationReport report;
  auto kept = curator.Curate(merged.words, report);
  // Mismatches are gathered over the whole run and listed together, so the editor sees them in one
  // go. Each is appended behind the clue file's path and a colon. Failing here leaves the output
  // file as it was.
  if (!report.clueMismatches.empty()) {
    std::string why = "clues that do not fit the word's main sense:";
    for (const std::string& mismatch : report.clueMismatches) why += "\n  " + args.clues + ":" + mismatch;
    FailTool(why);
  }

  // The merged form is passed on because the kept records alone do not carry it.
  ToolStatus written = WriteOutputAtomically(args.output, curation::WordDatabaseFile::Write(kept, merged.playForm));
  if (!written) FailTool(written.message);
  // Standard error keeps these figures apart from a database written to standard output.
  // Conversions and arguments are paired by position, so a new figure has to be put into both
  // lists at the same place. The %s texts vary with the flags, so that the summary names only the
  // checks that ran: with --no-stem-check, for example, it says "naming it" and does not mention
  // stems.
  std::fprintf(stderr,
               "curate: %zu records read, %zu not plain words; of %zu words %zu uncommon (under %u tags%s), "
               "%zu left out by the editor, %zu function words, %zu without a noun/adjective sense, %zu verbs/adverbs (a verb/adverb sense with "
               "%ux the main sense's tags or more), %zu whose main sense has no record, %zu offensive, %zu whose card "
               "gives the answer away (%s), %zu over the limit; %zu kept, each with %s, %zu with an editor's clue\n",
               report.read, report.notPlain, report.words, report.uncommon, args.minTags,
               args.noWordList ? "" : " or not in the word list", report.leftOut, report.functionWords, report.noNounOrAdjective,
               report.verbOrAdverbAhead, args.verbLead, report.mainSenseMissing, report.offensive,
               report.givesAnswerAway, args.noStemCheck ? "naming it" : "naming it or sharing its stem",
               report.overLimit, report.kept,
               args.noWordnet ? "its first noun/adjective record" : "its main sense (most tagged noun/adjective sense)",
               report.clued);
}

}  // namespace

void RegisterCurateCommand(CLI::App& app) {
  // Shared with the callback, which runs after this function has returned; the options write into
  // the same object during parsing.
  auto args = std::make_shared<CurateArguments>();
  CLI::App* command = app.add_subcommand(
      "curate",
      "Keep one record per common, clean answer word, most familiar first.\n"
      "The record kept shows the word's main sense: among its noun and adjective senses the one with\n"
      "the most tags in cntlist.rev (ties: noun first, then the lower sense number). A word is dropped\n"
      "when it is not plain a-z, has fewer than --min-tags tags in all or is not in the --words list,\n"
      "is a function word (pronoun, determiner, preposition, conjunction, auxiliary, here/there/now/then),\n"
      "has no noun or adjective sense, has a verb or adverb sense with at least --verb-lead times the\n"
      "main sense's tags (untagged counts as 1), has no record whose definition is the main sense, is\n"
      "offensive, or when the card (the definition up to its first ';') names the word or shares a\n"
      "Snowball stem with it (equal stems, or a stem of 3+ letters beginning the other), or is in the\n"
      "--left-out list. A word in the --clues file (answer|noun or adj|clue) gets the clue as its card,\n"
      "the gloss kept behind it (\"clue; gloss\"). Words are ordered by SCOWL frequency band (--bands),\n"
      "then by tags, so the commonest words seed the first chapters.");
  // Takes one path or more; their order decides the order of the merged records.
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
  command->add_option("--verb-lead", args->verbLead,
                      "Drop a word whose best verb/adverb sense has this many times its main sense's tags")
      ->capture_default_str();
  command->add_flag("--no-stem-check", args->noStemCheck, "Only a card naming its word gives it away");
  command->add_option("--limit", args->limit, "Keep at most this many words (0: all)")->capture_default_str();
  command->add_option("--clues", args->clues, "The editor's clue file: answer|noun or adj|clue lines");
  command->add_option("--left-out", args->leftOut, "Words the editor keeps out: answer|why lines");
  command->add_option("--bands", args->bandsDir, "SCOWL word lists (english-words.10 ...): the frequency bands")
      ->capture_default_str();
  command->add_flag("--no-bands", args->noBands, "Order by tag count alone");
  command->callback([args] { RunCurate(*args); });
}

}  // namespace tools
