// One line of a WordNet data file; the first byte picks the file's part of speech.
#include "FuzzTarget.h"
#include "tools/wordnet/DataLineParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto pos = tools::wordnet::kAllPartsOfSpeech[data[0] % 4];
  tools::wordnet::Synset synset;
  const std::string_view line = fuzz::AsText(data + 1, size - 1);
  tools::wordnet::SynsetTables tables;
  tables.Reserve(line.size());
  const std::string fault = tools::wordnet::DataLineParser::Parse(line, pos, synset, tables);
  if (fault.empty() && synset.words.size() > line.size()) fuzz::Fail("more words than the line holds");
  return 0;
}
