#pragma once
// What went wrong while reading JSON: a malformed text (with its 1-based line and column) or a
// value of the wrong shape (line and column 0, the JSON path in the message).

#include <string>

namespace engine {

struct JsonError {
  int line = 0;    // 1-based; 0 when the text parsed but a value had the wrong shape
  int column = 0;  // 1-based, counted in characters of that line
  std::string message;

  // "line 3, column 7: <message>", or just the message when there is no position.
  std::string ToString() const;
};

}  // namespace engine
