/*
 * Measures the part of a definition before the first ";" and logs the parts that mention the word
 * itself; a definition without ";" is measured whole and logs nothing.
 */
#include "data/DefinitionLength.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace data {

std::int32_t GetDefenitionLenght(const data::SerializedWord& word) {
  const std::string& definition = word.defenition;
  if (definition.find(';') == std::string::npos) return static_cast<std::int32_t>(engine::text::Length(definition));
  const std::vector<std::string> parts = engine::text::Split(definition, ';');
  for (const std::string& part : parts) {
    // An empty word is found in every part.
    if (part.find(word.word) != std::string::npos) engine::Log::Write(part);
  }
  return static_cast<std::int32_t>(engine::text::Length(parts.front()));
}

}  // namespace data
