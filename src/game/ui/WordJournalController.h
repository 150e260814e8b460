#pragma once
// The Words screen: every word the player has found, by chapter and level, each with the clue
// its card showed, its full definition and the hints it took. Drawn from the stored profile and
// the chapter file each time it opens, on a scrolling list that opens on the newest word; its
// back control returns to the screen it was opened from.

#include <vector>

#include "data/WordJournal.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

class WordJournalController : public engine::ComponentOf<WordJournalController> {
 public:
  // The screen, its scroll window and the list content inside it.
  engine::Ref<engine::SceneObject> Screen;
  engine::Ref<engine::ScrollView> View;
  engine::Ref<engine::SceneObject> Content;
  // The one line shown while nothing is found yet.
  engine::Ref<engine::Text> EmptyLabel;
  // A chapter's paper card (a "Title" label child) and one word of it ("Word", "Clue",
  // "Definition" labels and a "Hints" mark holding a "Count" label).
  engine::Ref<engine::SceneObject> ChapterTemplate;
  engine::Ref<engine::SceneObject> EntryTemplate;

  // The registered controller (the newest one made), or nullptr.
  static WordJournalController* Instance();

  // Hides from (the main menu or a level menu) and shows the journal drawn afresh.
  void Show(engine::Ref<engine::SceneObject> from);
  // Back to the screen the journal was opened from.
  void Back();
  bool Shown() const { return Screen && Screen->ActiveSelf(); }
  // The entries on show, in list order.
  const std::vector<data::JournalEntry>& Entries() const { return entries_; }

  void Awake() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  void Draw();
  void ClearRows();
  // Makes one chapter card with its entries at the top y of the list; returns its height.
  float AddChapter(std::size_t first, std::size_t end, float top, float textScale);

  std::vector<data::JournalEntry> entries_;
  std::vector<engine::Ref<engine::SceneObject>> rows_;
  engine::Ref<engine::SceneObject> from_;
};
