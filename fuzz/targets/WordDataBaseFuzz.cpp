// A word database as generate-levels reads it: kind check and records, each word measured in
// the UTF-16 units levels count, and the whole written back and read again.
#include "FuzzTarget.h"
#include "data/FileKind.h"
#include "data/LevelCollection.h"
#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Result<engine::Json> json = engine::ParseJson(fuzz::AsText(data, size));
  if (!json.ok() || data::FileKindCheck::WrongKind(json.value(), data::FileKind::WordDataBase)) return 0;
  engine::Result<data::WordBaseManagerDataBase> base = engine::FromJsonValue<data::WordBaseManagerDataBase>(json.value());
  if (!base.ok()) return 0;
  data::LevelCollection level;
  level.MaxLetterCount = 8;
  for (const auto& record : base.value().words) {
    if (!record) continue;
    (void)engine::text::ToLower(engine::text::ToUtf16(record->word));
    (void)engine::text::Split(record->defenition, ';');
    level.AddWordToCollection(record);
  }
  const std::string text = engine::ToJsonText(base.value());
  auto again = engine::FromJson<data::WordBaseManagerDataBase>(text);
  if (!again.ok() || engine::ToJsonText(again.value()) != text) fuzz::Fail("word database does not read back");
  return 0;
}
