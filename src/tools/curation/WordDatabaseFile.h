#pragma once
// Reads and writes word database files for the curation: either form of record reads (the
// builder's three keys or the play record's five), and a database is written back in the
// form it was read, so a builder database stays a builder database.

#include <memory>
#include <string>
#include <vector>

#include "data/SerializedWord.h"
#include "tools/common/ToolStatus.h"

namespace tools::curation {

struct WordDatabaseText {
  std::vector<std::shared_ptr<data::SerializedWord>> words;
  bool playForm = false;  // some record carried "activatedTips" or "wordPassed"
};

class WordDatabaseFile {
 public:
  // Parses the database text read from path; the failure names the path, line and column.
  static ToolStatus Parse(const std::string& path, const std::string& text, WordDatabaseText& database);
  // The JSON text of words, as play records when playForm, else as builder records.
  static std::string Write(const std::vector<std::shared_ptr<data::SerializedWord>>& words, bool playForm);
};

}  // namespace tools::curation
