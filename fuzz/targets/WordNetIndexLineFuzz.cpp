// One line of a WordNet index file; the first byte picks the file's part of speech.
#include "FuzzTarget.h"
#include "tools/wordnet/IndexLineParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto pos = tools::wordnet::kAllPartsOfSpeech[data[0] % 4];
  tools::wordnet::IndexLine entry;
  const std::string_view line = fuzz::AsText(data + 1, size - 1);
  const std::string fault = tools::wordnet::IndexLineParser::Parse(line, pos, entry);
  if (fault.empty() && entry.offsets.size() > line.size()) fuzz::Fail("more offsets than the line holds");
  return 0;
}
