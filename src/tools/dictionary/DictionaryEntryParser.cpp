#include "tools/dictionary/DictionaryEntryParser.h"

#include <vector>

#include "platform/base/Text.h"

#include "tools/dictionary/ClearExtraSpaces.h"
#include "tools/dictionary/DictionaryLayout.h"

namespace tools {
namespace {

namespace layout = dictionary_layout;

enum class Marker { None, Noun, Adjective };

// The marker that starts at position (a space), and its length.
Marker MarkerAt(std::u16string_view text, std::size_t position, std::size_t& length) {
  // Most spaces start no marker: the letter after them rules nearly all out at once.
  if (position + 1 >= text.size()) return Marker::None;
  const char16_t next = text[position + 1];
  bool possible = layout::kAdjectiveMarker[1] == next;
  for (std::u16string_view marker : layout::kNounMarkers) possible = possible || marker[1] == next;
  if (!possible) return Marker::None;
  const std::u16string_view rest = text.substr(position);
  for (std::u16string_view marker : layout::kNounMarkers) {
    if (rest.starts_with(marker)) {
      length = marker.size();
      return Marker::Noun;
    }
  }
  if (rest.starts_with(layout::kAdjectiveMarker)) {
    length = layout::kAdjectiveMarker.size();
    return Marker::Adjective;
  }
  return Marker::None;
}

// What one pass over an entry's markers finds: the first two pieces of the entry cut at every
// marker (empty pieces dropped; a cut skips its marker), and which kinds of marker stand
// anywhere in it (every space is looked at, also one that ends a marker).
struct MarkerScan {
  std::u16string_view pieces[2];
  std::size_t pieceCount = 0;
  bool noun = false;
  bool adjective = false;
};

MarkerScan ScanMarkers(std::u16string_view entry) {
  MarkerScan scan;
  std::size_t pieceStart = 0;
  for (std::size_t at = entry.find(u' '); at != std::u16string_view::npos; at = entry.find(u' ', at + 1)) {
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

void RemoveAll(std::u16string& text, std::u16string_view part) {
  std::size_t found = text.find(part);
  if (found == std::u16string::npos) return;
  std::u16string kept;
  kept.reserve(text.size());
  std::size_t from = 0;
  while (found != std::u16string::npos) {
    kept.append(text, from, found - from);
    from = found + part.size();
    found = text.find(part, from);
  }
  kept.append(text, from, std::u16string::npos);
  text = std::move(kept);
}

// "(n)" or "(n*)", in the order the import removes them: (0), (0*), (1), (1*), ...
std::vector<std::u16string> ReferencePatterns() {
  std::vector<std::u16string> patterns;
  for (int n = 0; n < layout::kReferenceNumberLimit; ++n) {
    for (std::u16string_view closing : {std::u16string_view(u")"), std::u16string_view(u"*)")}) {
      std::u16string pattern(1, u'(');
      if (n >= 10) pattern.push_back(static_cast<char16_t>(u'0' + n / 10));
      pattern.push_back(static_cast<char16_t>(u'0' + n % 10));
      pattern.append(closing);
      patterns.push_back(std::move(pattern));
    }
  }
  return patterns;
}

}  // namespace

std::optional<DictionaryEntry> DictionaryEntryParser::Parse(std::u16string_view entry) {
  const MarkerScan scan = ScanMarkers(entry);
  if (scan.pieceCount < 2) return std::nullopt;
  DictionaryEntry result;
  result.word = WordFromHead(scan.pieces[0]);
  result.partOfSpeech = std::u16string(scan.noun && !scan.adjective ? layout::kNoun : layout::kAdjective);
  result.defenition = CleanDefinition(FindSense(scan.pieces[1]));
  return result;
}

std::u16string DictionaryEntryParser::WordFromHead(std::u16string_view head) {
  std::u16string word(head);
  // Only a head with a digit 1 to 9 has anything to remove ("10" holds a 1 too); most have none.
  if (word.find_first_of(u"123456789") != std::u16string::npos) {
    RemoveAll(word, u"10");
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) RemoveAll(word, std::u16string_view(&digit, 1));
  }
  return engine::text::ToLower(word);
}

std::u16string_view DictionaryEntryParser::FindSense(std::u16string_view body) {
  std::optional<std::size_t> start;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body.substr(i).starts_with(layout::kFirstSense)) start = i + layout::kFirstSense.size();
    if (body[i] != u'.') continue;
    const bool senseEnds = i + 1 == body.size() ||
                           (body.substr(i + 1).starts_with(layout::kLineBreak) && start && *start < i);
    if (!senseEnds) continue;
    const std::size_t from = start.value_or(0);
    if (from > i) return {};
    return body.substr(from, i + 1 - from);
  }
  return {};
}

std::u16string DictionaryEntryParser::CleanDefinition(std::u16string_view sense) {
  std::u16string text(sense);
  RemoveAll(text, layout::kLineBreak);
  if (text.find(u'(') != std::u16string::npos) {
    // The patterns are removed one after another, as a removal can join text into a later
    // pattern. Each starts with "(", so a pattern is looked for only at the brackets, and the
    // full pass runs only for one that is there.
    static const std::vector<std::u16string> kReferences = ReferencePatterns();
    std::vector<std::size_t> brackets;
    auto findBrackets = [&] {
      brackets.clear();
      for (std::size_t at = text.find(u'('); at != std::u16string::npos; at = text.find(u'(', at + 1)) brackets.push_back(at);
    };
    findBrackets();
    for (const std::u16string& reference : kReferences) {
      bool present = false;
      for (std::size_t at : brackets) present = present || std::u16string_view(text).substr(at).starts_with(reference);
      if (!present) continue;
      RemoveAll(text, reference);
      findBrackets();
    }
  }
  return ClearExtraSpaces(text);
}

}  // namespace tools
