// A chapter file as the game loads it: parse, kind check, unplayable levels left out, then the
// chapter queries and writing it back, which must read again as the same chapters.
#include "FuzzTarget.h"
#include "data/ChapterFileLoader.h"
#include "data/PlayableLevel.h"
#include "platform/base/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  data::LoadedChapters loaded = data::ChapterFileLoader::Load("fuzz", fuzz::AsText(data, size));
  if (!loaded.chapters) return 0;
  for (const auto& chapter : loaded.chapters->Locations) {
    if (!chapter) continue;
    (void)chapter->LocationIsMatched();
    (void)chapter->LocationProgress();
    for (const auto& level : chapter->Levels) {
      if (data::PlayableLevel::Fault(*level)) fuzz::Fail("an unplayable level was kept");
    }
  }
  const std::string text = engine::ToJsonText(*loaded.chapters);
  data::LoadedChapters again = data::ChapterFileLoader::Load("again", text);
  if (!again.chapters || engine::ToJsonText(*again.chapters) != text) fuzz::Fail("chapters do not read back");
  return 0;
}
