/*
 * Reads the menus and labels from live objects on each query, and drives the world itself for a
 * held back key. Menu is given the game controller, while LabelText needs just a world and
 * searches it with FindActive. The `back-held` command steps frames inside its handler, so its
 * answer comes after those frames have run.
 */
#include "scene/driver/FlowDriver.h"

#include <functional>

#include "game/flow/MainGameManager.h"
#include "game/ui/LevelButtonController.h"
#include "game/ui/LocationButtonController.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/headless/DriverCommand.h"
#include "platform/widgets/Text.h"

namespace scene {
namespace {

using Json = nlohmann::ordered_json;

// Upper limit for FRAMES; the handler runs a full world step per frame before it answers.
constexpr long long kMaxHeldFrames = 100'000;

// A button with no enabled content counts as closed.
bool Open(const engine::Ref<engine::SceneObject>& enabledContent) { return enabledContent && enabledContent->ActiveSelf(); }

std::string TextOf(const engine::Ref<engine::Text>& label) { return label ? label->GetText() : std::string(); }

// Depth first over the active objects; stops at the first one for which found answers.
const engine::SceneObject* FindActive(const engine::SceneObject& object,
                                      const std::function<bool(const engine::SceneObject&)>& found) {
  // An inactive object ends the search of its branch, so nothing beneath it can match.
  if (!object.ActiveInHierarchy()) return nullptr;
  if (found(object)) return &object;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const engine::SceneObject* hit = FindActive(*object.ChildAt(i), found)) return hit;
  }
  return nullptr;
}

}  // namespace

// The chapters menu is tested first and wins if both menus are active.
Json FlowDriver::Menu(const MainGameManager& game) {
  if (game.LocationsMenu() && game.LocationsMenu()->ActiveSelf()) {
    Json menu;
    Json buttons = Json::array();
    for (const auto& button : game.ShownLocationButtons()) {
      if (!button) continue;
      const auto& chapter = button->AssociatedLocation();
      // Turns the zero-based index into the number reported: index 4 gives 5. A button without a
      // chapter gives 0, which no real index from 0 up can produce.
      buttons.push_back(Json{{"number", chapter ? chapter->LocationLevelIndex + 1 : 0},
                             {"open", Open(button->EnabledContent)},
                             {"progress", TextOf(button->ProgressLabel)}});
    }
    menu["buttons"] = buttons;
    const auto& content = game.LocationsMenuContent();
    menu["height"] = content ? Json(content->Size().y) : Json(nullptr);
    menu["y"] = content ? Json(content->LocalPosition().y) : Json(nullptr);
    return menu;
  }
  if (game.LocationMenu() && game.LocationMenu()->ActiveSelf()) {
    Json menu;
    menu["title"] = TextOf(game.LocationNameLable());
    Json buttons = Json::array();
    for (const auto& button : game.ShownLevelButtons()) {
      if (!button) continue;
      // The leading "0" keeps std::stoi from throwing on an empty label: "" becomes "0" and gives
      // 0, while "12" becomes "012" and still gives 12, as the base is ten.
      buttons.push_back(Json{{"number", button->LevelNumber ? Json(std::stoi("0" + TextOf(button->LevelNumber)))
                                                            : Json(nullptr)},
                             {"open", Open(button->EnabledContent)}});
    }
    menu["buttons"] = buttons;
    return menu;
  }
  return nullptr;
}

// Two passes over all roots, so a label carrying the name itself beats a mere container of that
// name, even one in an earlier root.
std::optional<std::string> FlowDriver::LabelText(const engine::World& world, const std::string& name) {
  const auto named = [&name](const engine::SceneObject& object) { return object.Name() == name; };
  const auto namedLabel = [&name](const engine::SceneObject& object) {
    return object.Name() == name && object.GetComponent<engine::Text>();
  };
  for (int i = 0; i < world.RootCount(); ++i) {
    if (const engine::SceneObject* label = FindActive(*world.RootAt(i), namedLabel)) {
      return label->GetComponent<engine::Text>()->GetText();
    }
  }
  for (int i = 0; i < world.RootCount(); ++i) {
    if (const engine::SceneObject* object = FindActive(*world.RootAt(i), named)) {
      // Without a text inside, the search moves on to the next root; other objects of that name in
      // the same root are not tried.
      if (auto inside = object->GetComponentInChildren<engine::Text>()) return inside->GetText();
    }
  }
  return std::nullopt;
}

void FlowDriver::Register(engine::headless::Driver& driver, engine::Ref<MainGameManager> game) {
  // The reference is captured by value and tested at each read, so the field turns null when there
  // is no game.
  driver.State().Add("menu", [game] { return game ? Menu(*game) : Json(nullptr); });

  driver.Commands().Add("text", [](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(1, 1, "text NAME");
    const std::optional<std::string> text = LabelText(engine::World::Current(), command.args[0]);
    if (!text) throw engine::headless::DriverError("no active label named " + command.args[0]);
    return Json{{"text", *text}};
  });

  // A held key is reported down in every frame it is held.
  driver.Commands().Add("back-held", [&driver](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(1, 1, "back-held FRAMES");
    const long long frames = command.IntArg(0, 1, kMaxHeldFrames);
    engine::World& world = engine::World::Current();
    // Quit is tested before each frame: if the third of ten steps asks to quit, no fourth is run.
    for (long long i = 0; i < frames && !world.GetApplication().QuitRequested(); ++i) {
      // Pushed again before each Step, so that the key is down in that frame's input.
      world.GetInput().PushKeyDown(engine::Key::Back);
      world.Step();
    }
    // Passes the application's quit on to the driver, which would otherwise not learn of it here.
    if (world.GetApplication().QuitRequested()) driver.RequestStop();
    return Json::object();
  });
}

}  // namespace scene
