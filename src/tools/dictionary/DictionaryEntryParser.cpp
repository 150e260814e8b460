#include "tools/dictionary/DictionaryEntryParser.h"

#include <algorithm>
#include <vector>

#include "platform/base/Text.h"

#include "tools/dictionary/ClearExtraSpaces.h"
#include "tools/dictionary/DictionaryLayout.h"
#include "tools/dictionary/DictionaryLayoutText.h"

namespace tools {
namespace {

namespace layout = dictionary_layout;

template <class Char>
using View = std::basic_string_view<Char>;
template <class Char>
using Text = std::basic_string<Char>;

enum class Marker { None, Noun, Adjective };

// The marker that starts at position (a space), and its length.
template <class Char>
Marker MarkerAt(View<Char> text, std::size_t position, std::size_t& length) {
  const layout::LayoutText<Char>& markers = layout::LayoutIn<Char>();
  // Most spaces start no marker: the two code units after them rule nearly all out at once
  // (every marker is longer than that).
  if (position + 2 >= text.size()) return Marker::None;
  const auto startsThere = [&](const Text<Char>& marker) {
    return marker[1] == text[position + 1] && marker[2] == text[position + 2];
  };
  bool possible = startsThere(markers.adjectiveMarker);
  for (const Text<Char>& marker : markers.nounMarkers) possible = possible || startsThere(marker);
  if (!possible) return Marker::None;
  const View<Char> rest = text.substr(position);
  for (const Text<Char>& marker : markers.nounMarkers) {
    if (rest.starts_with(marker)) {
      length = marker.size();
      return Marker::Noun;
    }
  }
  if (rest.starts_with(markers.adjectiveMarker)) {
    length = markers.adjectiveMarker.size();
    return Marker::Adjective;
  }
  return Marker::None;
}

// What one pass over an entry's markers finds: the first two pieces of the entry cut at every
// marker (empty pieces dropped; a cut skips its marker), and which kinds of marker stand
// anywhere in it (every space is looked at, also one that ends a marker).
template <class Char>
struct MarkerScan {
  View<Char> pieces[2];
  std::size_t pieceCount = 0;
  bool noun = false;
  bool adjective = false;
};

template <class Char>
MarkerScan<Char> ScanMarkers(View<Char> entry) {
  MarkerScan<Char> scan;
  std::size_t pieceStart = 0;
  for (std::size_t at = entry.find(Char(' ')); at != View<Char>::npos; at = entry.find(Char(' '), at + 1)) {
    if (scan.pieceCount == 2 && scan.noun && scan.adjective) break;
    std::size_t length = 0;
    const Marker marker = MarkerAt(entry, at, length);
    if (marker == Marker::None) continue;
    (marker == Marker::Noun ? scan.noun : scan.adjective) = true;
    if (scan.pieceCount == 2 || at < pieceStart) continue;  // cut enough, or inside the last cut marker
    if (at > pieceStart) scan.pieces[scan.pieceCount++] = entry.substr(pieceStart, at - pieceStart);
    pieceStart = at + length;
  }
  if (scan.pieceCount < 2 && pieceStart < entry.size()) scan.pieces[scan.pieceCount++] = entry.substr(pieceStart);
  return scan;
}

// Removes every occurrence of part, left to right, in place: what is read always lies past
// what has been written.
template <class Char>
void RemoveAll(Text<Char>& text, View<Char> part) {
  std::size_t found = text.find(part);
  if (found == Text<Char>::npos) return;
  std::size_t kept = found;
  std::size_t from = found + part.size();
  while ((found = text.find(part, from)) != Text<Char>::npos) {
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(found),
              text.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += found - from;
    from = found + part.size();
  }
  std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), text.begin() + static_cast<std::ptrdiff_t>(kept));
  text.resize(kept + (text.size() - from));
}

void Lower(std::u16string& word) { word = engine::text::ToLower(word); }

// Plain Latin and the modern Cyrillic letters (U+0400 to U+045F, two bytes each) are lowered
// byte by byte as the case mapping lowers them; a word with any other letter goes through the
// whole mapping.
void Lower(std::string& word) {
  auto* bytes = reinterpret_cast<unsigned char*>(word.data());
  const std::size_t size = word.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] < 0x80) continue;
    const bool modernCyrillic = i + 1 < size && (bytes[i] == 0xD0 || (bytes[i] == 0xD1 && bytes[i + 1] < 0xA0));
    if (!modernCyrillic) {
      word = engine::text::ToLower(std::string_view(word));
      return;
    }
    ++i;
  }
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char byte = bytes[i];
    if (byte < 0x80) {
      if (byte >= 'A' && byte <= 'Z') bytes[i] = static_cast<unsigned char>(byte + ('a' - 'A'));
      continue;
    }
    unsigned code = ((byte & 0x1Fu) << 6) | (bytes[i + 1] & 0x3Fu);
    if (code < 0x410) {
      code += 0x50;  // Ѐ..Џ to ѐ..џ
    } else if (code < 0x430) {
      code += 0x20;  // А..Я to а..я
    }
    bytes[i] = static_cast<unsigned char>(0xC0 | (code >> 6));
    bytes[i + 1] = static_cast<unsigned char>(0x80 | (code & 0x3F));
    ++i;
  }
}

template <class Char>
void WordFromHeadInto(View<Char> head, Text<Char>& word) {
  word.assign(head);
  // Only a head with a digit 1 to 9 has anything to remove ("10" holds a 1 too); most have none.
  constexpr Char kDigits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  if (word.find_first_of(View<Char>(kDigits, std::size(kDigits))) != Text<Char>::npos) {
    constexpr Char kTen[] = {'1', '0'};
    RemoveAll(word, View<Char>(kTen, std::size(kTen)));
    for (const Char& digit : kDigits) RemoveAll(word, View<Char>(&digit, 1));
  }
  Lower(word);
}

template <class Char>
View<Char> FindSenseIn(View<Char> body) {
  const layout::LayoutText<Char>& marks = layout::LayoutIn<Char>();
  const View<Char> firstSense = marks.firstSense;
  const View<Char> lineBreak = marks.lineBreak;
  std::optional<std::size_t> start;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == firstSense[0] && body.substr(i).starts_with(firstSense)) start = i + firstSense.size();
    if (body[i] != Char('.')) continue;
    const bool senseEnds = i + 1 == body.size() || (body.substr(i + 1).starts_with(lineBreak) && start && *start < i);
    if (!senseEnds) continue;
    const std::size_t from = start.value_or(0);
    if (from > i) return {};
    return body.substr(from, i + 1 - from);
  }
  return {};
}

template <class Char>
void CleanDefinitionInto(View<Char> sense, Text<Char>& text) {
  const layout::LayoutText<Char>& marks = layout::LayoutIn<Char>();
  text.assign(sense);
  RemoveAll(text, View<Char>(marks.lineBreak));
  if (text.find(Char('(')) != Text<Char>::npos) {
    // The patterns are removed one after another, as a removal can join text into a later
    // pattern. Each starts with "(", so a pattern is looked for only at the brackets, and the
    // full pass runs only for one that is there.
    thread_local std::vector<std::size_t> brackets;
    auto findBrackets = [&] {
      brackets.clear();
      for (std::size_t at = text.find(Char('(')); at != Text<Char>::npos; at = text.find(Char('('), at + 1)) {
        brackets.push_back(at);
      }
    };
    findBrackets();
    for (const Text<Char>& reference : marks.references) {
      bool present = false;
      for (std::size_t at : brackets) present = present || View<Char>(text).substr(at).starts_with(reference);
      if (!present) continue;
      RemoveAll(text, View<Char>(reference));
      findBrackets();
    }
  }
  ClearExtraSpacesInPlace(text);
}

template <class Char>
bool ParseEntry(View<Char> entry, DictionaryEntryParser::Parts<Char>& parts) {
  const MarkerScan<Char> scan = ScanMarkers(entry);
  if (scan.pieceCount < 2) return false;
  WordFromHeadInto(scan.pieces[0], parts.word);
  parts.noun = scan.noun && !scan.adjective;
  CleanDefinitionInto(FindSenseIn(scan.pieces[1]), parts.defenition);
  return true;
}

}  // namespace

std::optional<DictionaryEntry> DictionaryEntryParser::Parse(std::u16string_view entry) {
  Parts<char16_t> parts;
  if (!ParseInto(entry, parts)) return std::nullopt;
  DictionaryEntry result;
  result.word = std::move(parts.word);
  result.partOfSpeech = std::u16string(parts.noun ? layout::kNoun : layout::kAdjective);
  result.defenition = std::move(parts.defenition);
  return result;
}

bool DictionaryEntryParser::ParseInto(std::u16string_view entry, Parts<char16_t>& parts) {
  return ParseEntry(entry, parts);
}

bool DictionaryEntryParser::ParseInto(std::string_view utf8Entry, Parts<char>& parts) {
  return ParseEntry(utf8Entry, parts);
}

std::u16string DictionaryEntryParser::WordFromHead(std::u16string_view head) {
  std::u16string word;
  WordFromHeadInto(head, word);
  return word;
}

std::u16string_view DictionaryEntryParser::FindSense(std::u16string_view body) { return FindSenseIn(body); }

std::u16string DictionaryEntryParser::CleanDefinition(std::u16string_view sense) {
  std::u16string text;
  CleanDefinitionInto(sense, text);
  return text;
}

}  // namespace tools
