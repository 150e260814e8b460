#pragma once
// The driver's view of the game flow: the `menu` state field (the chapter or level buttons on
// show), `text NAME` (what a label says) and `back-held N` (the back key held for N frames).

#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/headless/Driver.h"

class MainGameManager;

namespace scene {

class FlowDriver {
 public:
  static void Register(engine::headless::Driver& driver, engine::Ref<MainGameManager> game);

  // The chapters menu's buttons with the content's height and y, the level menu's title and
  // buttons, or null on any other screen.
  static nlohmann::ordered_json Menu(const MainGameManager& game);
  // The text of the first active label named name, else of the first label inside the first
  // active object named name; none when neither exists.
  static std::optional<std::string> LabelText(const engine::World& world, const std::string& name);
};

}  // namespace scene
