#pragma once
// What went wrong while reading the lexical database: the file, the 1-based line (0 when the
// file as a whole is at fault) and a short description, ready to print for the developer.

#include <cstddef>
#include <string>

namespace tools::wordnet {

struct WordNetError {
  std::string file;
  std::size_t line = 0;
  std::string message;

  // "file:line: message", or "file: message" when no line applies.
  std::string Text() const {
    if (line == 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
  }
};

}  // namespace tools::wordnet
