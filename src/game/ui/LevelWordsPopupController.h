#pragma once
// The popup a completion popup opens from its words button: the three words of the level just
// finished, each with its full definition, read before going on. It closes back onto the
// completion popup, which stays open beneath it.

#include <vector>

#include "data/WordJournal.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Task.h"
#include "platform/widgets/Text.h"

class LevelWordsPopupController : public engine::ComponentOf<LevelWordsPopupController> {
 public:
  engine::Ref<engine::SceneObject> Popup;
  // One word label and one definition label per word of a level, in the level's order.
  std::vector<engine::Ref<engine::Text>> WordLabels;
  std::vector<engine::Ref<engine::Text>> DefinitionLabels;

  // Fills the popup with the current level's words and opens it over the completion popup.
  void ShowLevelWords();
  // Closes it; the completion popup beneath goes on.
  void Close();
  // The words on show.
  const std::vector<data::JournalEntry>& Entries() const { return entries_; }

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  engine::Task CloseAsync();

  std::vector<data::JournalEntry> entries_;
};
