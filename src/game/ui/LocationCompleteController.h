#pragma once
// Content of the chapter-complete popup: the congratulation line and the reward. The game
// controller holds it to fill the popup before it opens.

#include <cstdint>
#include <memory>

#include "data/Location.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Text.h"

class LocationCompleteController : public engine::ComponentOf<LocationCompleteController> {
 public:
  engine::Ref<engine::Text> InstructionsLabel;
  engine::Ref<engine::Text> RewardAmountLabel;

  // Fills the popup for the finished chapter location and pays reward (once), saves and reports.
  void SetLocationCompletePopup(std::shared_ptr<data::Location> location, std::int32_t reward);
  // The next-chapter button: the next chapter's first unfinished level; after the last chapter
  // it only closes the popup.
  void NextLocation();
  // The popup's secondary button: back to the level menu of the chapter just played.
  void BackToLevels();

  void RemapRefs(const engine::RefRemap& remap) override;

 protected:
  std::shared_ptr<data::Location> associatedLocation;
  std::int32_t rewardAmount = 0;
};
