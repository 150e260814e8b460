#pragma once
// One dictionary entry as the import reads it: the headword in lower case, its part of speech and
// the first sense, cleaned of line breaks and reference numbers. Text is UTF-16, as lengths are.

#include <string>

namespace tools {

struct DictionaryEntry {
  std::u16string word;
  std::u16string partOfSpeech;
  std::u16string defenition;
  // 1-based line of the text on which the entry starts, for messages.
  int line = 0;
};

}  // namespace tools
