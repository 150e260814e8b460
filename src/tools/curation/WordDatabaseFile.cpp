/*
 * Parse checks the JSON syntax, then the outer shape, then reads typed records, and each step
 * returns its own failure. Write picks the record type from playForm, which callers carry over
 * from Parse to keep the form.
 */
#include "tools/curation/WordDatabaseFile.h"

#include "data/GameManagerDataBase.h"
#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Json.h"
#include "tools/common/InputFile.h"

namespace tools::curation {

ToolStatus WordDatabaseFile::Parse(const std::string& path, const std::string& text, WordDatabaseText& database) {
  engine::Result<engine::Json> json = engine::ParseJson(text);
  if (!json.ok()) {
    return ToolStatus::Failure(FormatInputError(path, json.error().line, json.error().column, json.error().message));
  }
  // The loop over "words" further down relies on this check.
  if (!json.value().is_object() || !json.value().contains("words") || !json.value()["words"].is_array()) {
    return ToolStatus::Failure(FormatInputError(path, 1, 1, "not a word database: no \"words\" list"));
  }
  engine::Result<data::WordBaseManagerDataBase> read = engine::FromJsonValue<data::WordBaseManagerDataBase>(json.value());
  if (!read.ok()) return ToolStatus::Failure(path + ": " + read.error().ToString());
  // The output is first touched here, so a failed parse leaves database as it was.
  database.words = std::move(read.value().words);
  database.playForm = false;
  // The form is told from the keys in the raw JSON. One record with either key is enough; an empty
  // list counts as builder form.
  for (const engine::Json& record : json.value()["words"]) {
    if (record.is_object() && (record.contains("activatedTips") || record.contains("wordPassed"))) {
      database.playForm = true;
      break;
    }
  }
  return ToolStatus::Ok();
}

std::string WordDatabaseFile::Write(const std::vector<std::shared_ptr<data::SerializedWord>>& words, bool playForm) {
  if (playForm) {
    data::WordBaseManagerDataBase database{words};
    return engine::ToJsonText(database);
  }
  data::GameManagerDataBase database;
  database.words.reserve(words.size());
  for (const auto& record : words) {
    // Only these three fields are written. Each record is dereferenced, so none may be null.
    database.words.push_back(std::make_shared<data::GameManagerSerializedWord>(
        data::GameManagerSerializedWord{record->word, record->defenition, record->partOfSpeech}));
  }
  return engine::ToJsonText(database);
}

}  // namespace tools::curation
