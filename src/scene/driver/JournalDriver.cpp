/*
 * Reads the journal controller anew at each state query and copies its entries into JSON in their
 * own order. A missing controller and a hidden journal both give null.
 */
#include "scene/driver/JournalDriver.h"

#include "game/ui/WordJournalController.h"

namespace scene {

void JournalDriver::Register(engine::headless::Driver& driver) {
  using Json = nlohmann::ordered_json;
  driver.State().Add("journal", [] {
    const WordJournalController* journal = WordJournalController::Instance();
    if (journal == nullptr || !journal->Shown()) return Json(nullptr);
    Json entries = Json::array();
    for (const data::JournalEntry& entry : journal->Entries()) {
      entries.push_back(Json{{"chapter", entry.chapter},
                             {"level", entry.level},
                             {"word", entry.word},
                             {"clue", entry.clue},
                             {"definition", entry.definition},
                             {"hints", entry.hints}});
    }
    // The entries are reported even without a content object; just y is then null.
    const auto& content = journal->Content;
    return Json{{"entries", entries}, {"y", content ? Json(content->LocalPosition().y) : Json(nullptr)}};
  });
}

}  // namespace scene
