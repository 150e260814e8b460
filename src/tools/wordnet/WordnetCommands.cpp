#include "tools/wordnet/WordnetCommands.h"

#include <filesystem>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StorePath.h"
#include "tools/common/KeepUntilExit.h"
#include "tools/common/PendingOutputs.h"
#include "tools/common/ProgressBar.h"
#include "tools/common/ToolFailure.h"
#include "tools/wordnet/GameManager.h"
#include "tools/wordnet/WordCheck.h"
#include "tools/wordnet/WordNetDirectory.h"

namespace tools {
namespace {

struct BuildArguments {
  std::string dir = wordnet::WordNetDirectory::kDefaultPath;
  std::string store;
  std::string nounsOut;
  std::string adjectivesOut;
};

// The data and index file of every part of speech in dir, as the builder's data objects.
std::vector<GameManager::DataObject> DataObjectsOf(const std::string& dir) {
  std::vector<GameManager::DataObject> objects;
  for (wordnet::PartOfSpeech pos : wordnet::kAllPartsOfSpeech) {
    std::string suffix(wordnet::PartOfSpeechFileSuffix(pos));
    for (GameManager::DataType type : {GameManager::DataType::data, GameManager::DataType::index}) {
      std::string path = dir + (type == GameManager::DataType::data ? "/data." : "/index.") + suffix;
      auto opened = wordnet::TextSource::FromFile(path);
      if (!opened.source) FailTool(opened.error.Text());
      objects.push_back({std::move(opened.source), pos, type});
    }
  }
  return objects;
}

// Counts record objects in a database text; inside strings a quote is escaped, so the
// pattern only matches where a record starts.
std::size_t RecordCount(const std::string& text) {
  constexpr std::string_view kRecordStart = "{\"word\":";
  std::size_t count = 0;
  for (std::size_t at = text.find(kRecordStart); at != std::string::npos; at = text.find(kRecordStart, at + 1)) ++count;
  return count;
}

// True when both name one file (the same text, or two names of one existing file).
bool SameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  if (std::filesystem::weakly_canonical(first, error) == std::filesystem::weakly_canonical(second, error)) return true;
  return std::filesystem::equivalent(first, second, error);
}

void RunBuild(const BuildArguments& args) {
  if (!args.nounsOut.empty() && !args.adjectivesOut.empty() && args.nounsOut != "-" &&
      SameFile(args.nounsOut, args.adjectivesOut)) {
    FailTool("wordnet: --nouns-out and --adjectives-out name the same file, " + args.nounsOut +
             "; one would overwrite the other");
  }
  std::vector<GameManager::DataObject> objects = DataObjectsOf(args.dir);
  std::string storePath = args.store.empty() ? engine::DefaultStorePath("glossring").string() : args.store;
  // One 11 MB write: a patient lock wait and no sync per write (the checkpoint syncs).
  auto store = engine::KeyValueStore::Open(storePath, engine::StoreOptions::Bulk());
  if (!store.ok()) FailTool(storePath + ": " + store.error().message);

  engine::World world(engine::World::ClockKind::Simulated);
  auto builder = world.CreateObject("GameManager")->AddComponent<GameManager>();
  builder->DataObjects = std::move(objects);
  builder->Store = store.value().get();
  // Stored after the files are written: a run that fails on a file leaves the store as it was.
  builder->DeferStore = true;
  // The reader loads before the first frame; the frame loop runs as fast as the machine allows.
  while (!builder->Loaded() && !builder->LoadError()) world.Step();
  if (builder->LoadError()) FailTool(builder->LoadError()->Text());

  {
    ProgressBar bar("WordNet walk");
    builder->Progress = [&bar](std::size_t done, std::size_t total) { bar.Update(done, total); };
    builder->SetWord();
  }
  // References, not copies: the noun text alone is 11 MB.
  PendingOutputs outputs;
  using Output = std::pair<const std::string&, const std::string&>;
  for (const auto& [path, text] : {Output{args.nounsOut, builder->NounDataBaseText()},
                                   Output{args.adjectivesOut, builder->AdjectiveDataBaseText()}}) {
    if (path.empty()) continue;
    ToolStatus written = outputs.Add(path, text.empty() ? std::string_view("{\"words\":[]}") : std::string_view(text));
    if (!written) FailTool(written.message);
  }
  if (ToolStatus committed = outputs.Commit(); !committed) FailTool(committed.message);
  builder->StoreLastDataBase();
  if (builder->StoreFailed()) FailTool(storePath + ": cannot store \"DataBase\"");
  store.value().reset();
  builder->Store = nullptr;
  std::fprintf(stderr, "wordnet: %zu noun records, %zu adjective records; \"DataBase\" stored in %s\n",
               RecordCount(builder->NounDataBaseText()), RecordCount(builder->AdjectiveDataBaseText()),
               storePath.c_str());
  KeepUntilExit(builder->SharedReader());
}

void RunCheckWord(const std::string& word, const std::string& dir) {
  wordnet::WordNetEngine reader;
  if (auto error = wordnet::WordNetDirectory::Load(dir, reader)) FailTool(error->Text());
  std::string text = wordnet::WordCheck::Ask(reader, word).Describe(word);
  std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

void RegisterWordnetCommands(CLI::App& app) {
  auto build = std::make_shared<BuildArguments>();
  CLI::App* wordnetCommand =
      app.add_subcommand("wordnet", "Build the WordNet word databases and store them under \"DataBase\"");
  wordnetCommand->add_option("dir", build->dir, "WordNet directory (data.* and index.* files)")->capture_default_str();
  wordnetCommand->add_option("--store", build->store, "Key-value store file (default: the game's store)");
  wordnetCommand->add_option("--nouns-out", build->nounsOut, "Also write the noun database to this file");
  wordnetCommand->add_option("--adjectives-out", build->adjectivesOut, "Also write the adjective database to this file");
  wordnetCommand->callback([build] { RunBuild(*build); });

  auto word = std::make_shared<std::string>();
  auto dir = std::make_shared<std::string>(wordnet::WordNetDirectory::kDefaultPath);
  CLI::App* check = app.add_subcommand("check-word", "Print what the builder's word check asks the reader");
  check->add_option("word", *word, "The word to look up")->required();
  check->add_option("dir", *dir, "WordNet directory")->capture_default_str();
  check->callback([word, dir] { RunCheckWord(*word, *dir); });
}

}  // namespace tools
