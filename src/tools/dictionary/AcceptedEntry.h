#pragma once
// An entry the import kept, already in the form a play record takes: headword, part of speech
// and definition as UTF-8, with the line it starts on for messages.

#include <string>

namespace tools {

struct AcceptedEntry {
  std::string word;
  std::string partOfSpeech;
  std::string defenition;
  int line = 0;  // 1-based
};

}  // namespace tools
