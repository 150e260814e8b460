/*
 * Turns an identifier into its name by using its number as a table index, so the table must keep
 * the enumeration's order without gaps.
 */
#include "game/audio/InteractibleAudioType.h"

#include <iterator>

const char* InteractibleAudioTypeName(InteractibleAudioType type) {
  static constexpr const char* kNames[] = {
      "Sound_1",  "Sound_2",  "Sound_3",  "Sound_4",  "Sound_5",  "Sound_6",  "Sound_7",
      "Sound_8",  "Sound_9",  "Sound_10", "Sound_11", "Sound_12", "Sound_13", "Piano_01",
      "Piano_02", "Piano_03", "Piano_04", "Piano_05", "Piano_06", "Piano_07", "Backround",
  };
  const auto index = static_cast<std::int32_t>(type);
  // The table has 21 names: 20 gives "Backround", while 21 or -1 gives "".
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kNames))) return "";
  return kNames[index];
}
