// The Russian dictionary text as import-dictionary reads it: decoding, then the whole import.
#include "FuzzTarget.h"
#include "tools/dictionary/DictionaryImporter.h"
#include "tools/dictionary/DictionaryTextDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tools::DictionaryTextDecoder::Problem problem;
  std::optional<std::u16string> text = tools::DictionaryTextDecoder::Decode(fuzz::AsText(data, size), problem);
  if (!text) return 0;
  tools::DictionaryImporter importer;
  importer.Import(*text);
  for (const auto& entry : importer.Accepted()) {
    if (entry.word.size() < 3) fuzz::Fail("an accepted word is shorter than three letters");
  }
  return 0;
}
