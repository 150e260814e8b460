#pragma once
// Content of the level-complete popup: the level number, the chapter's progress and the
// reward. The game controller holds it to fill the popup before it opens.

#include <cstdint>
#include <memory>

#include "data/Location.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

class LevelCompletePopupController : public engine::ComponentOf<LevelCompletePopupController> {
 public:
  engine::Ref<engine::Text> LevelNumber;
  engine::Ref<engine::Text> ProgressLabel;
  engine::Ref<engine::Text> RewardAmountLabel;
  engine::Ref<engine::Slider> ProgressSlider;

  // Fills the popup for the level just finished in location and pays reward (once), saves and reports.
  void SetLevelCompletePopup(std::shared_ptr<data::Location> location, std::int32_t reward);
  // The next-level button: the chapter's first unfinished level, the music going on.
  void NextLevel();
  // The popup's secondary button: back to the level menu of the chapter just played.
  void BackToLevels();

  void RemapRefs(const engine::RefRemap& remap) override;

 protected:
  std::shared_ptr<data::Location> associatedLocation;
  std::int32_t rewardAmount = 0;
};
