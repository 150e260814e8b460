#pragma once
// Reads one entry of the dictionary text: splits it at its grammar marker into head and body,
// turns the head into the word and the body's first sense into the definition. Whether the
// entry is kept is decided afterwards by DictionaryImporter.

#include <optional>
#include <string>
#include <string_view>

#include "tools/dictionary/DictionaryEntry.h"

namespace tools {

class DictionaryEntryParser {
 public:
  // Returns the entry's word, part of speech and definition; nothing when the entry has no marker
  // with text on both sides. The definition is empty when the body has no sense end.
  [[nodiscard]] static std::optional<DictionaryEntry> Parse(std::u16string_view entry);

  // What Parse reads, in the code units of the entry's text.
  template <class Char>
  struct Parts {
    std::basic_string<Char> word;
    std::basic_string<Char> defenition;
    bool noun = false;  // otherwise an adjective
  };
  // The same reading into parts that are reused entry after entry (their room stays), false
  // where Parse gives nothing. The UTF-8 form takes well-formed UTF-8 (as the text check passes
  // it) and gives the UTF-8 of what the UTF-16 form gives; the import reads files with it so
  // that their text is never decoded.
  [[nodiscard]] static bool ParseInto(std::u16string_view entry, Parts<char16_t>& parts);
  [[nodiscard]] static bool ParseInto(std::string_view utf8Entry, Parts<char>& parts);

  // Head without homonym numbers, lower-cased.
  static std::u16string WordFromHead(std::u16string_view head);
  // The body's first sense up to and including its full stop; empty when it has no end.
  static std::u16string_view FindSense(std::u16string_view body);
  // Sense text with line breaks and reference numbers removed and space runs shortened.
  static std::u16string CleanDefinition(std::u16string_view sense);
};

}  // namespace tools
