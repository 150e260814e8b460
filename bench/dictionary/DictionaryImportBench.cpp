// Import throughput on a generated dictionary text of about 24 MB in the layout the import
// reads: CR LF lines, numbered senses, reference numbers, homonyms, grammar markers, and a
// share of entries the checks refuse. Bytes processed are the UTF-8 bytes of the text.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "tools/dictionary/DictionaryImporter.h"
#include "tools/dictionary/DictionaryTextDecoder.h"
#include "tools/dictionary/DictionaryWordBase.h"

namespace {

constexpr char16_t kLower[] = u"абвгдежзийклмнопрстуфхцчшщъыьэюя";

class DictionaryTextMaker {
 public:
  explicit DictionaryTextMaker(unsigned seed) : random_(seed) {}

  // A dictionary text of about targetBytes UTF-8 bytes.
  std::string Make(std::size_t targetBytes) {
    std::u16string text = u"СЛОВАРЬ ДЛЯ ЗАМЕРА";
    std::size_t approxBytes = 0;
    while (approxBytes < targetBytes) {
      const std::size_t before = text.size();
      text += u"\r\n\r\n  ";
      AppendEntry(text);
      approxBytes += 2 * (text.size() - before);  // Cyrillic is two bytes a letter
    }
    return engine::text::ToUtf8(text);
  }

 private:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  std::u16string Word(int minLength, int maxLength) {
    std::u16string word;
    const int length = minLength + Pick(maxLength - minLength + 1);
    for (int i = 0; i < length; ++i) word.push_back(kLower[Pick(32)]);
    return word;
  }

  std::u16string Sense() {
    std::u16string sense = Word(4, 9);
    sense[0] = engine::text::ToUpper(sense.substr(0, 1))[0];
    const int words = 3 + Pick(9);
    for (int i = 0; i < words; ++i) {
      sense.append(u" ").append(Word(2, 10));
      if (Pick(12) == 0) {
        sense.append(u" (").append(engine::text::ToUtf16(std::to_string(Pick(20)))).append(Pick(2) ? u")" : u"*)");
      }
      if (Pick(9) == 0) sense += u",";
      if (Pick(15) == 0) sense += u"\r\n";
    }
    sense.push_back(u'.');
    return sense;
  }

  void AppendEntry(std::u16string& text) {
    static constexpr const char16_t* kMarkers[] = {u" м. ", u" ж. ", u" ср. ", u" прил. ", u" несов. "};
    text += engine::text::ToUpper(Word(3, 10));
    if (Pick(6) == 0) text += engine::text::ToUtf16(std::to_string(1 + Pick(3)));
    text += kMarkers[Pick(5)];
    const int senses = Pick(3) == 0 ? 2 + Pick(4) : 1;
    if (senses == 1) {
      text += Sense();
      return;
    }
    for (int i = 1; i <= senses; ++i) {
      if (i > 1) text += u"\r\n";
      text.append(engine::text::ToUtf16(std::to_string(i))).append(u". ").append(Sense());
    }
  }

  std::mt19937 random_;
};

const std::string& BenchText() {
  static const std::string text = DictionaryTextMaker(20260).Make(24u << 20);
  return text;
}

// The import proper, on text already decoded to UTF-16.
void BM_ImportEntries(benchmark::State& state) {
  tools::DictionaryTextDecoder::Problem problem;
  const std::u16string text = *tools::DictionaryTextDecoder::Decode(BenchText(), problem);
  tools::DictionaryImporter importer;
  for (auto _ : state) {
    importer.Import(text);
    benchmark::DoNotOptimize(importer.Accepted().data());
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
