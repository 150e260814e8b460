/*
 * Turns a notice about the saved game into the message and button label the player sees, in
 * English or Russian. Both functions depend only on their arguments, so the caller chooses the
 * language and should pass the same notice and flag to each.
 */
#include "game/ui/StoreNotice.h"

std::string StoreNoticeText(StoreNotice notice, bool english) {
  switch (notice) {
    case StoreNotice::None:
      return {};
    case StoreNotice::Recovered:
      // Adjacent literals join with nothing between them, so each piece that continues on the next
      // line must carry its own trailing space.
      return english ? "Your saved game was damaged. Everything that could be read has been recovered, and the "
                       "damaged file is kept beside the new one."
                     : "Сохранённая игра была повреждена. Всё, что удалось прочитать, восстановлено, а "
                       "повреждённый файл сохранён рядом с новым.";
    case StoreNotice::NotSaved:
      return english ? "Your progress cannot be saved right now: the device's storage is full or read-only. You can "
                       "play, but this game will not be kept."
                     : "Сейчас прогресс не сохранить: память устройства заполнена или доступна только для чтения. "
                       "Играть можно, но эта игра не сохранится.";
    case StoreNotice::NotOurs:
      return english ? "The chosen save file belongs to another program and was left unchanged. You can play, but "
                       "this game will not be kept."
                     : "Выбранный файл сохранения принадлежит другой программе и оставлен без изменений. Играть "
                       "можно, но эта игра не сохранится.";
    case StoreNotice::InUse:
      return english ? "Glossring is already open with this profile. Close the other copy to play here."
                     : "Glossring уже открыт с этим профилем. Закройте другую копию, чтобы играть здесь.";
  }
  // Reached only by a value outside the listed cases; it gives an empty text, as None does.
  return {};
}

// Only InUse gets the closing label. Every other notice, None included, gets the plain
// acknowledgement, so a new notice would get it too unless it is handled here.
std::string StoreNoticeButton(StoreNotice notice, bool english) {
  if (notice == StoreNotice::InUse) return english ? "Close" : "Закрыть";
  return english ? "OK" : "Понятно";
}
