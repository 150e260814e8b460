#pragma once
// The editor's files in content/: plain text, one entry a line, fields separated by "|", "#"
// starting a comment line. The clue file holds  answer|noun or adj|clue : the clue a card shows
// in place of the lexical database's gloss. The left-out file holds  answer|why : everyday-looking
// words an editor keeps out of the game (a rare sense, a specialist term, a subject unfit for a
// family game).

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/common/ToolStatus.h"

namespace tools::curation {

struct EditorClue {
  std::string partOfSpeech;  // "noun" or "adj"
  std::string clue;
  int line = 0;
};

class ClueFile {
 public:
  // Reads the clue file's text; a malformed line or an answer listed twice fails with
  // "<path>:<line>: <what>".
  ToolStatus Read(const std::string& path, std::string_view text);
  // The clue of answer, or null.
  const EditorClue* Find(std::string_view answer) const;
  std::size_t Size() const { return clues_.size(); }
  // The answers in file order.
  const std::vector<std::string>& Answers() const { return order_; }

 private:
  std::unordered_map<std::string, EditorClue> clues_;
  std::vector<std::string> order_;
};

class LeftOutList {
 public:
  // Reads the left-out file's text; a malformed line fails with "<path>:<line>: <what>".
  ToolStatus Read(const std::string& path, std::string_view text);
  bool Contains(std::string_view answer) const { return reasons_.contains(std::string(answer)); }
  std::size_t Size() const { return reasons_.size(); }

 private:
  std::unordered_map<std::string, std::string> reasons_;
};

// "noun" or "adj" for a record's part of speech ("Noun", "Adjective", "noun", "adj"); "" for others.
std::string CluePartOfSpeech(std::string_view recordPartOfSpeech);

}  // namespace tools::curation
