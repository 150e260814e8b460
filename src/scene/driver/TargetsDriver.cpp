#include "scene/driver/TargetsDriver.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/HitTester.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/ScreenRect.h"
#include "platform/core/World.h"
#include "platform/headless/DriverCommand.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"

namespace scene {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

struct Target {
  const engine::SceneObject* object;
  float left, top, right, bottom;  // what a press anywhere on it or its pressed parts covers
};

bool Presses(const engine::SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const engine::Component* component = object.ComponentAt(i);
    if (!component->Enabled() ||
        (component->HandledPointerEvents() & (engine::PointerEvents::Down | engine::PointerEvents::Click)) == 0) {
      continue;
    }
    // A slider or button the player cannot move or press (a progress bar) is no target.
    if (auto slider = dynamic_cast<const engine::Slider*>(component); slider && !slider->Interactable()) continue;
    if (auto button = dynamic_cast<const engine::Button*>(component); button && !button->Interactable()) continue;
    return true;
  }
  return false;
}

Target Bounds(const engine::SceneObject& object) {
  const engine::ScreenRect rect = engine::ScreenRect::Of(object);
  return {&object, rect.Left(), rect.Top(), rect.Left() + rect.width, rect.Top() + rect.height};
}

// A press target, grown by the parts inside it that catch presses for it (a switch's press area,
// a level button's disc); a target a scroll window shows only in part is left out, as the finger
// scrolls it in before pressing it.
void Collect(const engine::SceneObject& object, std::vector<Target>& targets, const engine::SceneObject* owner,
             std::optional<Target> clip) {
  if (!object.ActiveSelf()) return;
  const bool presses = Presses(object);
  const bool catches = presses || engine::HitTester::IsReceiver(object);
  if (catches && owner != nullptr) {
    Target& outer = *std::find_if(targets.begin(), targets.end(), [owner](const Target& t) { return t.object == owner; });
    const Target inner = Bounds(object);
    outer = {outer.object, std::min(outer.left, inner.left), std::min(outer.top, inner.top),
             std::max(outer.right, inner.right), std::max(outer.bottom, inner.bottom)};
  } else if (presses) {
    const Target target = Bounds(object);
    const float x = (target.left + target.right) / 2.0f;
    const float y = (target.top + target.bottom) / 2.0f;
    const bool whole = !clip || (target.top >= clip->top && target.bottom <= clip->bottom);
    if (x >= 0 && x <= kCanvasWidth && y >= 0 && y <= kCanvasHeight && whole) {
      targets.push_back(target);
      owner = &object;
    }
  }
  if (object.GetComponent<engine::ScrollView>()) clip = Bounds(object);
  for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.ChildAt(i), targets, owner, clip);
}

float Gap(const Target& a, const Target& b) {
  const float dx = std::max(a.left, b.left) - std::min(a.right, b.right);
  const float dy = std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
  return std::max(dx, dy);
}

// Only what a press can reach: the controls of the topmost open popup while one is open (its
// shade covers the rest), else every control on screen. Empty when no popup is open.
std::string TopPopup(const engine::World& world) {
  const engine::Ref<engine::SceneObject> popups = world.FindObject("Canvas/Popups");
  if (!popups) return {};
  std::string top;
  for (int i = 0; i < popups->ChildCount(); ++i) {
    if (popups->ChildAt(i)->ActiveSelf()) top = popups->ChildAt(i)->Path() + "/";
  }
  return top;
}

}  // namespace

void TargetsDriver::Register(engine::headless::Driver& driver) {
  driver.Commands().Add("targets", [](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(0, 0, "targets");
    const engine::World& world = engine::World::Current();
    std::vector<Target> targets;
    for (int i = 0; i < world.RootCount(); ++i) Collect(*world.RootAt(i), targets, nullptr, std::nullopt);
    const std::string popup = TopPopup(world);
    if (!popup.empty()) {
      std::erase_if(targets, [&popup](const Target& t) { return !t.object->Path().starts_with(popup); });
    }
    Json problems = Json::array();
    std::optional<Target> smallest;
    for (const Target& t : targets) {
      const float side = std::min(t.right - t.left, t.bottom - t.top);
      if (!smallest || side < std::min(smallest->right - smallest->left, smallest->bottom - smallest->top)) smallest = t;
      if (side < kLeastSide) {
        problems.push_back({{"path", t.object->Path()}, {"w", t.right - t.left}, {"h", t.bottom - t.top}});
      }
    }
    Json closest = nullptr;
    float nearest = 1e9f;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      for (std::size_t j = i + 1; j < targets.size(); ++j) {
        const float gap = Gap(targets[i], targets[j]);
        if (gap < nearest) {
          nearest = gap;
          closest = {{"a", targets[i].object->Path()}, {"b", targets[j].object->Path()}, {"gap", gap}};
        }
        if (gap < kLeastGap) {
          problems.push_back({{"a", targets[i].object->Path()}, {"b", targets[j].object->Path()}, {"gap", gap}});
        }
      }
    }
    Json least = nullptr;
    if (smallest) {
      least = {{"path", smallest->object->Path()}, {"w", smallest->right - smallest->left},
                {"h", smallest->bottom - smallest->top}};
    }
    return Json{{"count", targets.size()}, {"smallest", least}, {"closest", closest}, {"problems", problems}};
  });
}

}  // namespace scene
