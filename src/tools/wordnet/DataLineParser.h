#pragma once
// Parses one synset line of a data file in the published format:
//   offset lex_filenum ss_type w_cnt word lex_id ... p_cnt ptr... [frames] | gloss
// It checks every count and field it reads, so a damaged line is refused with a reason
// instead of yielding a half-read synset.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wordnet/Synset.h"

namespace tools::wordnet {

// The flat tables the synsets of one stretch of a data file keep their lists in. They are made
// with room for everything the stretch could hold (Reserve), so they never move and the
// synsets' views into them stay valid.
struct SynsetTables {
  std::vector<std::string_view> words;
  std::vector<SynsetLink> hypernyms;
  std::vector<SynsetLink> usageDomains;

  // Room for every list of any synset in bytes of data file text.
  void Reserve(std::size_t bytes);
};

class DataLineParser {
 public:
  // Fills synset from line (without its newline), its lists appended to tables; returns an
  // empty string on success, otherwise what is wrong with the line.
  [[nodiscard]] static std::string Parse(std::string_view line, PartOfSpeech filePos, Synset& synset, SynsetTables& tables);
};

}  // namespace tools::wordnet
