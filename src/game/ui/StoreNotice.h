#pragma once
// What the player is told once at start-up when their store could not be used as it was. The
// texts are the game's own, in the build's two languages: a player never has to read a log.

#include <string>

enum class StoreNotice {
  None,
  Recovered,  // the store was damaged: what could be read was kept, the file was set aside
  NotSaved,   // the store cannot be written (read-only, full disk): this session is not kept
  NotOurs,    // the chosen file belongs to another program and was left as it was
  InUse,      // another copy of the game owns the store: this copy only says so and ends
};

// The notice's text and the label of its button.
std::string StoreNoticeText(StoreNotice notice, bool english);
std::string StoreNoticeButton(StoreNotice notice, bool english);
