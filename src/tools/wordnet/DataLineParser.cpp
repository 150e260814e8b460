#include "tools/wordnet/DataLineParser.h"

#include "tools/wordnet/FieldCursor.h"

namespace tools::wordnet {
namespace {

// Adjectives may carry a syntactic marker glued to the word: "(a)", "(p)" or "(ip)".
std::string_view WithoutAdjectiveMarker(std::string_view word) {
  for (std::string_view marker : {"(a)", "(p)", "(ip)"}) {
    if (word.size() > marker.size() && word.ends_with(marker)) {
      return word.substr(0, word.size() - marker.size());
    }
  }
  return word;
}

// What a count field claims against what the rest of the line could hold: a count is checked
// before anything is reserved for it, so a damaged line cannot ask for gigabytes.
std::string CountLies(std::string_view field, std::uint32_t count, std::size_t room) {
  return std::string(field) + " says " + std::to_string(count) + ", but the rest of the line has room for at most " +
         std::to_string(room);
}

std::string_view TrimTrailingSpaces(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string DataLineParser::Parse(std::string_view line, PartOfSpeech filePos, Synset& synset) {
  detail::FieldCursor cursor(line);
  auto offset = cursor.NextNumber(10);
  if (!offset) return "synset offset is not a number";
  auto lexFile = cursor.NextNumber(10);
  if (!lexFile) return "lexicographer file number is not a number";
  std::string_view type = cursor.Next();
  auto pos = type.size() == 1 ? PartOfSpeechFromCode(type[0]) : std::nullopt;
  if (!pos) return "unknown synset type '" + std::string(type) + "'";
  if (*pos != filePos) return "synset type '" + std::string(type) + "' does not belong in this file";
  auto wordCount = cursor.NextNumber(16);
  if (!wordCount || *wordCount == 0) return "word count is missing or zero";
  // Each word takes at least "w 0 ": a word, its lexical id and two spaces.
  const std::size_t wordRoom = (cursor.Rest().size() + 1) / 4;
  if (*wordCount > wordRoom) return CountLies("field 4 (word count)", *wordCount, wordRoom);

  synset.offset = *offset;
  synset.pos = *pos;
  synset.satellite = type[0] == 's';
  synset.lexFile = static_cast<int>(*lexFile);
  synset.words.clear();
  synset.hypernyms.clear();
  synset.usageDomains.clear();
  synset.words.reserve(*wordCount);
  for (std::uint32_t i = 0; i < *wordCount; ++i) {
    std::string_view word = cursor.Next();
    if (word.empty() || word == "|") return "line ends inside its word list";
    if (!cursor.NextNumber(16)) return "lexical id of '" + std::string(word) + "' is not a number";
    synset.words.push_back(filePos == PartOfSpeech::Adjective ? WithoutAdjectiveMarker(word) : word);
  }

  auto pointerCount = cursor.NextNumber(10);
  if (!pointerCount) return "pointer count is not a number";
  // Each pointer takes at least "@ 0 n 0000 ".
  const std::size_t pointerRoom = (cursor.Rest().size() + 1) / 11;
  if (*pointerCount > pointerRoom) return CountLies("pointer count", *pointerCount, pointerRoom);
  for (std::uint32_t i = 0; i < *pointerCount; ++i) {
    std::string_view symbol = cursor.Next();
    auto target = cursor.NextNumber(10);
    std::string_view targetType = cursor.Next();
    std::string_view sourceTarget = cursor.Next();
    std::optional<PartOfSpeech> targetPos;
    if (targetType.size() == 1) targetPos = PartOfSpeechFromCode(targetType[0]);
    if (symbol.empty() || symbol == "|" || !target || !targetPos || sourceTarget.size() != 4 ||
        !detail::FieldCursor::ReadNumber(sourceTarget, 16)) {
      return "pointer " + std::to_string(i + 1) + " of " + std::to_string(*pointerCount) + " is malformed";
    }
    SynsetLink link{targetPos.value_or(PartOfSpeech::Noun), *target};
    if (symbol == "@" || symbol == "@i") synset.hypernyms.push_back(link);
    if (symbol == ";u") synset.usageDomains.push_back(link);
  }

  // Verb frames (and anything else before the gloss) are not needed by the reader.
  std::string_view rest = cursor.Rest();
  std::size_t bar = rest.find('|');
  if (bar == std::string_view::npos) return "gloss separator '|' is missing";
  std::string_view gloss = rest.substr(bar + 1);
  while (!gloss.empty() && gloss.front() == ' ') gloss.remove_prefix(1);
  synset.gloss = TrimTrailingSpaces(gloss);
  return {};
}

}  // namespace tools::wordnet
