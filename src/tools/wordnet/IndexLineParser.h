#pragma once
// Parses one lemma line of an index file in the published format:
//   lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
// Offsets come out in the file's sense order, most frequent sense first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wordnet/PartOfSpeech.h"

namespace tools::wordnet {

struct IndexLine {
  std::string_view lemma;
  std::uint32_t taggedSenseCount = 0;  // senses ranked by counts in tagged texts
  std::vector<std::uint32_t> offsets;
};

class IndexLineParser {
 public:
  // Fills entry from line (without its newline); returns an empty string on success,
  // otherwise what is wrong with the line.
  [[nodiscard]] static std::string Parse(std::string_view line, PartOfSpeech filePos, IndexLine& entry);
};

}  // namespace tools::wordnet
