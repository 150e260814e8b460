#pragma once
// Builds the Words screen (the journal of found words): its scrolling list, the templates of a
// chapter card and of one word, the line shown while nothing is found, and the buttons that
// open it from the main menu and from a chapter's level menu.

#include "scene/SceneParts.h"

class WordJournalController;

namespace scene {

class JournalScreen {
 public:
  // Adds the journal under menus (hidden) and its buttons to the main menu and the level menu,
  // which must be built already.
  static void Build(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus);

 private:
  static void BuildTemplates(WordJournalController& journal);
};

}  // namespace scene
