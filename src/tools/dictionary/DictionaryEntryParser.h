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

  // Head without homonym numbers, lower-cased.
  static std::u16string WordFromHead(std::u16string_view head);
  // The body's first sense up to and including its full stop; empty when it has no end.
  static std::u16string_view FindSense(std::u16string_view body);
  // Sense text with line breaks and reference numbers removed and space runs shortened.
  static std::u16string CleanDefinition(std::u16string_view sense);
};

}  // namespace tools
