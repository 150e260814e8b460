#pragma once
// Checks that a dictionary file is text the import can read and decodes it to UTF-16. A file in
// another encoding (say Windows-1251) or with bare LF line ends would otherwise import as
// garbage or as one giant entry, so those are reported with their line and column instead.

#include <optional>
#include <string>
#include <string_view>

namespace tools {

class DictionaryTextDecoder {
 public:
  struct Problem {
    int line = 1;    // 1-based
    int column = 1;  // 1-based, in bytes of the line
    std::string what;
  };

  // Decodes UTF-8 bytes to UTF-16; on a broken line returns nothing and fills problem.
  static std::optional<std::u16string> Decode(std::string_view bytes, Problem& problem);
  // The same checks without the decoding: false, with problem filled, where Decode fails.
  static bool Check(std::string_view bytes, Problem& problem);
};

}  // namespace tools
