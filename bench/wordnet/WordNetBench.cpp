// Google Benchmark of the builder's steps over Debian's installed database: loading the
// reader, the synset walk of every noun and adjective lemma (as lists of synsets, and as the
// builder makes it: straight into the two database texts), and single lookups.

#include <benchmark/benchmark.h>

#include "tools/wordnet/DataBaseText.h"
#include "tools/wordnet/WordNetDirectory.h"
#include "tools/wordnet/WordPicker.h"

using namespace tools::wordnet;

namespace {

// Gives the walk, text and lookup benchmarks one shared reader. They call it before their timed
// loops, so the cost of loading stays out of their figures.
const WordNetEngine& LoadedReader() {
  static WordNetEngine reader;
  // The initializer of a static local runs on the first call only, so the load is not repeated
  // when the library calls a benchmark function several times.
  static bool once = [] { return !WordNetDirectory::Load(WordNetDirectory::kDefaultPath, reader); }();
  (void)once;
  return reader;
}

void BM_Load(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh reader for each iteration makes every load start from an empty one; its destruction
    // at the end of the loop body is timed as well.
    WordNetEngine reader;
    auto error = WordNetDirectory::Load(WordNetDirectory::kDefaultPath, reader);
    if (error) state.SkipWithError(error->Text().c_str());
    benchmark::DoNotOptimize(reader.IsLoaded());
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// Times the walk in two stages: the synsets of every lemma are gathered into one list per lemma,
// then picked from. The lists are rebuilt for each group and iteration, so their allocation is
// part of the result.
void BM_WalkAndPick(benchmark::State& state) {
  const WordNetEngine& reader = LoadedReader();
  for (auto _ : state) {
    std::size_t records = 0;
    for (PartOfSpeech group : {PartOfSpeech::Noun, PartOfSpeech::Adjective}) {
      std::vector<std::vector<const Synset*>> wordItems;
      for (std::string_view lemma : reader.AllWords()[PartOfSpeechIndex(group)]) wordItems.push_back(reader.GetSynSets(lemma));
      records += WordPicker::Pick(wordItems).size();
    }
    // Handing the sum to DoNotOptimize keeps the compiler from dropping the work behind it.
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(BM_WalkAndPick)->Unit(benchmark::kMillisecond);

// Covers the same two groups as BM_WalkAndPick, but OfLemmas goes from the lemmas to the text in
// one call, so the two times can be compared.
void BM_DataBaseTexts(benchmark::State& state) {
  const WordNetEngine& reader = LoadedReader();
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (PartOfSpeech group : {PartOfSpeech::Noun, PartOfSpeech::Adjective}) {
      bytes += DataBaseText::OfLemmas(reader, reader.AllWords()[PartOfSpeechIndex(group)]).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_DataBaseTexts)->Unit(benchmark::kMillisecond);

void BM_SynsetsOfOneWord(benchmark::State& state) {
  const WordNetEngine& reader = LoadedReader();
  for (auto _ : state) benchmark::DoNotOptimize(reader.GetSynSets("dog"));
}
BENCHMARK(BM_SynsetsOfOneWord);

void BM_WordSimilarity(benchmark::State& state) {
  const WordNetEngine& reader = LoadedReader();
  for (auto _ : state) benchmark::DoNotOptimize(reader.GetWordSimilarity("dog", "cat"));
}
BENCHMARK(BM_WordSimilarity);

}  // namespace
