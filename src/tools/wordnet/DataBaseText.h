#pragma once
// The "DataBase" JSON text of the builder's picks, with the keys and order of
// data::GameManagerDataBase (which reads it back). Records hold views into the reader's text:
// the glosses run to 11 MB, and copying them into records only to write them out again would be
// the larger part of the build's cost.

#include <string>
#include <string_view>
#include <vector>

#include "tools/wordnet/WordNetEngine.h"
#include "tools/wordnet/WordPicker.h"

namespace tools::wordnet {

class DataBaseText {
 public:
  // The text of picks in order; empty when there are none.
  static std::string OfPicks(const std::vector<PickedWord>& picks);
  // The text of the walk over lemmas: each lemma's synsets in every part of speech, one pick
  // per lemma (WordPicker's rule); the same text as OfPicks on those picks, empty when none.
  static std::string OfLemmas(const WordNetEngine& reader, const std::vector<std::string_view>& lemmas);
};

}  // namespace tools::wordnet
