/*
 * Reads the two hand-written lists of the editor, clues and left-out words, which share one line
 * format. FieldLines splits the text into numbered lines of trimmed fields, and each Read then
 * checks the fields for its own list and stores them. The first bad line stops a Read with an
 * error giving path and line; entries stored before it remain, so a list whose Read failed should
 * not be used.
 */
#include "tools/curation/EditorFile.h"

#include "tools/common/InputFile.h"
#include "tools/curation/PlainWord.h"

namespace tools::curation {
namespace {

// The number counts from 1 and includes skipped lines, so messages match what an editor shows.
struct FieldLine {
  int number = 0;
  std::vector<std::string> fields;
};

// Dropping a final carriage return as well lets files with Windows line ends read the same. The
// result is a view into the caller's text, not a copy.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The lines that are neither empty nor comments, split at "|" with each field trimmed.
std::vector<FieldLine> FieldLines(std::string_view text) {
  std::vector<FieldLine> lines;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without a newline uses up all that is left, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    FieldLine entry{number, {}};
    std::string_view rest = line;
    // Empty fields are kept for the caller to reject: "cat|noun|" gives three fields, the last one
    // empty, and a line without a bar gives one.
    for (;;) {
      const std::size_t bar = rest.find('|');
      entry.fields.emplace_back(Trimmed(rest.substr(0, bar)));
      if (bar == std::string_view::npos) break;
      rest.remove_prefix(bar + 1);
    }
    lines.push_back(std::move(entry));
  }
  return lines;
}

ToolStatus Bad(const std::string& path, int line, std::string_view what) {
  return ToolStatus::Failure(FormatInputError(path, line, 0, what));
}

}  // namespace

ToolStatus ClueFile::Read(const std::string& path, std::string_view text) {
  for (FieldLine& line : FieldLines(text)) {
    if (line.fields.size() != 3) return Bad(path, line.number, "expected answer|noun or adj|clue");
    const std::string& answer = line.fields[0];
    if (!IsPlainWord(answer)) return Bad(path, line.number, "the answer must be a plain lower-case word");
    if (line.fields[1] != "noun" && line.fields[1] != "adj") {
      return Bad(path, line.number, "the part of speech must be noun or adj");
    }
    if (line.fields[2].empty()) return Bad(path, line.number, "the clue is empty");
    if (line.fields[2].find(';') != std::string::npos) {
      return Bad(path, line.number, "a clue holds no \";\" (the card shows the text before the first one)");
    }
    // Checked before storing, so a second clue for an answer is reported and cannot silently lose
    // to the first.
    if (clues_.contains(answer)) return Bad(path, line.number, answer + " has a clue already");
    clues_.emplace(answer, EditorClue{line.fields[1], line.fields[2], line.number});
    // The map serves lookups by answer; this list keeps the order of the file.
    order_.push_back(answer);
  }
  return ToolStatus::Ok();
}

// Null means that the editor wrote no clue for the answer; otherwise the pointer leads to the
// stored entry itself.
const EditorClue* ClueFile::Find(std::string_view answer) const {
  auto found = clues_.find(std::string(answer));
  return found == clues_.end() ? nullptr : &found->second;
}

ToolStatus LeftOutList::Read(const std::string& path, std::string_view text) {
  for (FieldLine& line : FieldLines(text)) {
    // The reason is required, though one message covers every fault of the line. Unlike a clue, a
    // repeated answer is not an error here.
    if (line.fields.size() != 2 || !IsPlainWord(line.fields[0]) || line.fields[1].empty()) {
      return Bad(path, line.number, "expected answer|why it is left out");
    }
    reasons_.emplace(line.fields[0], line.fields[1]);
  }
  return ToolStatus::Ok();
}

// Brings the two spellings of a record's part of speech to the one used in clue files: "Adjective"
// and "adj" both give "adj". Others, such as "Verb", give an empty string, which equals neither
// value a clue can have.
std::string CluePartOfSpeech(std::string_view recordPartOfSpeech) {
  if (recordPartOfSpeech == "Noun" || recordPartOfSpeech == "noun") return "noun";
  if (recordPartOfSpeech == "Adjective" || recordPartOfSpeech == "adj") return "adj";
  return "";
}

}  // namespace tools::curation
