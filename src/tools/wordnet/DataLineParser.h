#pragma once
// Parses one synset line of a data file in the published format:
//   offset lex_filenum ss_type w_cnt word lex_id ... p_cnt ptr... [frames] | gloss
// It checks every count and field it reads, so a damaged line is refused with a reason
// instead of yielding a half-read synset.

#include <string>
#include <string_view>

#include "tools/wordnet/Synset.h"

namespace tools::wordnet {

class DataLineParser {
 public:
  // Fills synset from line (without its newline); returns an empty string on success,
  // otherwise what is wrong with the line.
  static std::string Parse(std::string_view line, PartOfSpeech filePos, Synset& synset);
};

}  // namespace tools::wordnet
