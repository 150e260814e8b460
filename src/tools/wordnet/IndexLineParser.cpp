#include "tools/wordnet/IndexLineParser.h"

#include "tools/wordnet/FieldCursor.h"

namespace tools::wordnet {
namespace {

// A count is checked against what the rest of the line could hold before anything is reserved
// for it, so a damaged line cannot ask for gigabytes.
std::string CountLies(std::string_view field, std::uint32_t count, std::size_t room) {
  return std::string(field) + " says " + std::to_string(count) + ", but the rest of the line has room for at most " +
         std::to_string(room);
}

}  // namespace

std::string IndexLineParser::Parse(std::string_view line, PartOfSpeech filePos, IndexLine& entry) {
  detail::FieldCursor cursor(line);
  entry.lemma = cursor.Next();
  if (entry.lemma.empty()) return "lemma is missing";
  std::string_view type = cursor.Next();
  auto pos = type.size() == 1 ? PartOfSpeechFromCode(type[0]) : std::nullopt;
  if (!pos || *pos != filePos) return "part of speech '" + std::string(type) + "' does not belong in this file";
  auto synsetCount = cursor.NextNumber(10);
  if (!synsetCount || *synsetCount == 0) return "synset count is missing or zero";
  auto pointerCount = cursor.NextNumber(10);
  if (!pointerCount) return "pointer count is not a number";
  // Each pointer symbol, and below each offset, takes at least one character and a space.
  if (const std::size_t room = (cursor.Rest().size() + 1) / 2; *pointerCount > room) {
    return CountLies("field 4 (pointer count)", *pointerCount, room);
  }
  for (std::uint32_t i = 0; i < *pointerCount; ++i) {
    if (cursor.Next().empty()) return "line ends inside its pointer symbols";
  }
  auto senseCount = cursor.NextNumber(10);
  if (!senseCount || *senseCount != *synsetCount) return "sense count does not match the synset count";
  auto tagged = cursor.NextNumber(10);
  if (!tagged) return "tagged sense count is not a number";
  entry.taggedSenseCount = *tagged;
  if (const std::size_t room = (cursor.Rest().size() + 1) / 2; *synsetCount > room) {
    return CountLies("field 3 (synset count)", *synsetCount, room);
  }
  entry.offsets.clear();
  entry.offsets.reserve(*synsetCount);
  for (std::uint32_t i = 0; i < *synsetCount; ++i) {
    auto offset = cursor.NextNumber(10);
    if (!offset) {
      return "expected " + std::to_string(*synsetCount) + " synset offsets, offset " + std::to_string(i + 1) +
             " is missing or not a number";
    }
    entry.offsets.push_back(*offset);
  }
  if (!cursor.AtEnd()) return "unexpected text after the synset offsets";
  return {};
}

}  // namespace tools::wordnet
