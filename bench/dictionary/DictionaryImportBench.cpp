// Import throughput on a generated dictionary text of about 24 MB (DictionaryTextMaker). Bytes
// processed are the UTF-8 bytes of the text. The whole command is timed by end-to-end.sh.

#include <benchmark/benchmark.h>

#include <string>

#include "DictionaryTextMaker.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "tools/dictionary/DictionaryImporter.h"
#include "tools/dictionary/DictionaryTextDecoder.h"
#include "tools/dictionary/DictionaryWordBase.h"

namespace {

const std::string& BenchText() {
  static const std::string text = bench::DictionaryTextMaker(20260).Make(24u << 20);
  return text;
}

// The import proper, on text already decoded to UTF-16.
void BM_ImportEntries(benchmark::State& state) {
  tools::DictionaryTextDecoder::Problem problem;
  const std::u16string text = *tools::DictionaryTextDecoder::Decode(BenchText(), problem);
  tools::DictionaryImporter importer;
  for (auto _ : state) {
    importer.Import(text);
    benchmark::DoNotOptimize(&importer.Accepted());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchText().size()));
  state.counters["accepted"] = static_cast<double>(importer.Accepted().size());
  state.counters["skipped"] = static_cast<double>(importer.Skipped().size());
}
BENCHMARK(BM_ImportEntries)->Unit(benchmark::kMillisecond);

// What import-dictionary does with the file's bytes: check and decode, import, write JSON.
void BM_DecodeImportAndWriteJson(benchmark::State& state) {
  std::size_t jsonBytes = 0;
  for (auto _ : state) {
    tools::DictionaryTextDecoder::Problem problem;
    const auto text = tools::DictionaryTextDecoder::Decode(BenchText(), problem);
    tools::DictionaryImporter importer;
    importer.Import(*text);
    const std::string json = engine::ToJsonText(tools::DictionaryWordBase::FromEntries(importer.Accepted()));
    jsonBytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchText().size()));
  state.counters["json_MB"] = static_cast<double>(jsonBytes) / (1 << 20);
}
BENCHMARK(BM_DecodeImportAndWriteJson)->Unit(benchmark::kMillisecond);

// Checking and decoding the file alone.
void BM_DecodeText(benchmark::State& state) {
  for (auto _ : state) {
    tools::DictionaryTextDecoder::Problem problem;
    auto text = tools::DictionaryTextDecoder::Decode(BenchText(), problem);
    benchmark::DoNotOptimize(text->data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchText().size()));
}
BENCHMARK(BM_DecodeText)->Unit(benchmark::kMillisecond);

}  // namespace
