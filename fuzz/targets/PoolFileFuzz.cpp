// A level pool file as build-chapters reads it: kind check, records, the levels it may deal
// checked, and every word offered again to a fresh level under the acceptance rule.
#include "FuzzTarget.h"
#include "data/FileKind.h"
#include "data/LevelsDataBase.h"
#include "data/PlayableLevel.h"
#include "platform/base/Json.h"
#include "tools/common/PoolLevelFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Result<engine::Json> json = engine::ParseJson(fuzz::AsText(data, size));
  if (!json.ok() || data::FileKindCheck::WrongKind(json.value(), data::FileKind::LevelPoolFile)) return 0;
  engine::Result<data::LevelsDataBase> pools = engine::FromJsonValue<data::LevelsDataBase>(json.value());
  if (!pools.ok()) return 0;
  tools::PoolLevelFilter::ForDealing(pools.value(), "fuzz", nullptr);
  for (const auto* pool : {&pools.value().FirstLevels, &pools.value().SecondLevels, &pools.value().ThirdLevels,
                           &pools.value().FourthLevels}) {
    for (const auto& level : *pool) {
      data::LevelCollection rebuilt;
      rebuilt.MaxLetterCount = level->MaxLetterCount;
      for (const auto& word : level->words) {
        if (word) rebuilt.AddWordToCollection(word);
      }
      if (rebuilt.MaxLetterCount >= 0 && rebuilt.Letters.size() > static_cast<std::size_t>(rebuilt.MaxLetterCount)) {
        fuzz::Fail("a ring grew past MaxLetterCount");
      }
      (void)rebuilt.LevelIsMatched();
    }
  }
  (void)engine::ToJsonText(pools.value(), 1);
  return 0;
}
