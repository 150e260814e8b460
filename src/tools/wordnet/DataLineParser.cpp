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

// A word takes at least "w 0 " and a pointer "@ 0 n 0000 ": what the parser checks each count
// against, and so the most any text can ask the tables to hold.
constexpr std::size_t kShortestWord = 4;
constexpr std::size_t kShortestPointer = 11;

// Appending must never move a table (the views into it would dangle): Reserve's room is an
// upper bound, and this is the check that it held.
template <class T>
bool HasRoom(const std::vector<T>& table, std::size_t more) {
  return table.capacity() - table.size() >= more;
}

}  // namespace

void SynsetTables::Reserve(std::size_t bytes) {
  words.reserve(bytes / kShortestWord + 1);
  hypernyms.reserve(bytes / kShortestPointer + 1);
  usageDomains.reserve(bytes / kShortestPointer + 1);
}

std::string DataLineParser::Parse(std::string_view line, PartOfSpeech filePos, Synset& synset, SynsetTables& tables) {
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
  const std::size_t wordRoom = (cursor.Rest().size() + 1) / kShortestWord;
  if (*wordCount > wordRoom) return CountLies("field 4 (word count)", *wordCount, wordRoom);

  synset.offset = *offset;
  synset.pos = *pos;
  synset.satellite = type[0] == 's';
  synset.lexFile = static_cast<int>(*lexFile);
  if (!HasRoom(tables.words, *wordCount)) return "more words than the tables have room for";
  const std::size_t firstWord = tables.words.size();
  for (std::uint32_t i = 0; i < *wordCount; ++i) {
    std::string_view word = cursor.Next();
    if (word.empty() || word == "|") return "line ends inside its word list";
    if (!cursor.NextNumber(16)) return "lexical id of '" + std::string(word) + "' is not a number";
    tables.words.push_back(filePos == PartOfSpeech::Adjective ? WithoutAdjectiveMarker(word) : word);
  }
  synset.words = std::span(tables.words).subspan(firstWord);

  auto pointerCount = cursor.NextNumber(10);
  if (!pointerCount) return "pointer count is not a number";
  // Each pointer takes at least "@ 0 n 0000 ".
  const std::size_t pointerRoom = (cursor.Rest().size() + 1) / kShortestPointer;
  if (*pointerCount > pointerRoom) return CountLies("pointer count", *pointerCount, pointerRoom);
  if (!HasRoom(tables.hypernyms, *pointerCount) || !HasRoom(tables.usageDomains, *pointerCount)) {
    return "more pointers than the tables have room for";
  }
  const std::size_t firstHypernym = tables.hypernyms.size();
  const std::size_t firstUsageDomain = tables.usageDomains.size();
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
    if (symbol == "@" || symbol == "@i") tables.hypernyms.push_back(link);
    if (symbol == ";u") tables.usageDomains.push_back(link);
  }
  synset.hypernyms = std::span(tables.hypernyms).subspan(firstHypernym);
  synset.usageDomains = std::span(tables.usageDomains).subspan(firstUsageDomain);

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
