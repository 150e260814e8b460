/*
 * Gives the driver its scene commands: running frames, feeding pointer and key input, setting
 * toggles and sliders, listing objects and taking screenshots. Register puts one handler per
 * command into the driver's registry, and they all share a single Context holding the world, the
 * driver and the frame stepper. An input command resolves its target first, queues the event and
 * then runs a frame, because queued input is delivered only by the world's next step. Bad
 * arguments and missing objects are reported by throwing DriverError, which the registry turns
 * into the answer.
 */
#include "platform/headless/SceneCommands.h"

#include "platform/core/ScreenRect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

#include <memory>

namespace engine::headless {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kMaxFrames = 10'000'000;
// At 60 frames a second this is 6,000,000 frames, which stays below kMaxFrames.
constexpr double kMaxSeconds = 100'000.0;
// A drag spends one frame on each step and one more on the release, 11 in all.
constexpr int kDragSteps = 10;
constexpr long long kMaxPointerId = 9;

// State shared by the handlers. It refers to the world and the driver without owning them, so both
// must outlive any command that runs.
struct Context {
  World& world;
  Driver& driver;
  FrameStepper stepper;
  SceneCommands::Screenshot screenshot;

  // Runs n frames and stops the driver once the program asked to quit.
  void Run(std::int64_t n) {
    // Steps one frame at a time so a quit request is noticed between frames; once quit is
    // requested, no further frame runs.
    for (std::int64_t i = 0; i < n && !world.GetApplication().QuitRequested(); ++i) stepper.Frames(1);
    if (world.GetApplication().QuitRequested()) driver.RequestStop();
  }
  Json Time() const { return Json{{"time", stepper.Time()}}; }

  // FindObject returns only active objects, so an inactive one is reported as missing. The
  // reference is meant for the current command, as a later frame may destroy the object.
  SceneObject& Named(const std::string& name) const {
    Ref<SceneObject> found = world.FindObject(name);
    if (!found) throw DriverError("no active object named " + name);
    return *found;
  }
  Vector2 Centre(const std::string& name) const {
    const ScreenRect rect = ScreenRect::Of(Named(name));
    return {rect.centreX, rect.centreY};
  }
  // X Y, or @NAME standing for the centre of that object; either may be followed by a pointer id
  // (default 0), so a second finger can be driven.
  Vector2 Point(const DriverCommand& command, std::string_view usage, int& pointerId) const {
    pointerId = 0;
    // "@Play 1" gives the centre of Play with pointer 1, and "100 200 1" gives the point (100,
    // 200) with pointer 1. A lone "@" names nothing and is handled as a coordinate, which fails.
    if (!command.args.empty() && command.args[0].starts_with('@') && command.args[0].size() > 1) {
      command.ExpectArgs(1, 2, usage);
      if (command.args.size() == 2) pointerId = static_cast<int>(command.IntArg(1, 0, kMaxPointerId));
      return Centre(command.args[0].substr(1));
    }
    command.ExpectArgs(2, 3, usage);
    if (command.args.size() == 3) pointerId = static_cast<int>(command.IntArg(2, 0, kMaxPointerId));
    return {static_cast<float>(command.NumberArg(0, -1e6, 1e6)), static_cast<float>(command.NumberArg(1, -1e6, 1e6))};
  }
};

// `inherited` is the opacity the object's parents pass down; an entry names its opacity only while
// it is partly seen, so answers about a still scene stay as they were.
void AddObjects(const SceneObject& object, float inherited, Json& list) {
  if (!object.ActiveInHierarchy()) return;
  // Opacity multiplies down the tree: 0.5 inside a parent at 0.5 is listed as 0.25.
  const float opacity = inherited * object.Opacity();
  // An object without a name gets no entry, but its children are still visited and inherit its
  // opacity.
  if (!object.Name().empty()) {
    const ScreenRect rect = ScreenRect::Of(object);
    // x and y are the top left corner, not the centre that taps use: a centre x of 100 and a width
    // of 40 give x 80. The object's turn is not part of the entry, so the corner is that of the
    // unturned rectangle.
    Json entry{{"name", object.Name()}, {"path", object.Path()}, {"x", rect.Left()}, {"y", rect.Top()},
               {"w", rect.width}, {"h", rect.height}};
    if (opacity < 1.0f) entry["opacity"] = opacity;
    list.push_back(std::move(entry));
  }
  for (int i = 0; i < object.ChildCount(); ++i) AddObjects(*object.ChildAt(i), opacity, list);
}

// Sets the widget directly, without pointer input and without running a frame. A toggle is looked
// for first, so an object with both widgets is treated as a toggle. The value is read before the
// interactable check, so a bad value is the error reported when both are wrong.
void SetValue(SceneObject& object, const DriverCommand& command) {
  if (auto toggle = object.GetComponent<Toggle>()) {
    const long long on = command.IntArg(1, 0, 1);
    if (!toggle->Interactable() || !toggle->IsActiveAndEnabled()) {
      throw DriverError("toggle " + object.Name() + " is not interactable");
    }
    toggle->SetIsOn(on == 1);
    return;
  }
  if (auto slider = object.GetComponent<Slider>()) {
    const double value = command.NumberArg(1, 0.0, 1.0);
    if (!slider->Interactable() || !slider->IsActiveAndEnabled()) {
      throw DriverError("slider " + object.Name() + " is not interactable");
    }
    slider->SetValue(static_cast<float>(value));
    return;
  }
  throw DriverError(object.Name() + " has no slider or toggle");
}

}  // namespace

void SceneCommands::Register(Driver& driver, World& world, Screenshot screenshot) {
  // Each handler captures this pointer, so the Context lives as long as any of them is registered.
  auto context = std::make_shared<Context>(Context{world, driver, FrameStepper(world), std::move(screenshot)});
  auto& commands = driver.Commands();

  driver.State().Add("time", [context] { return Json(context->stepper.Time()); });
  driver.State().Add("frame", [context] { return Json(context->world.GetClock().FrameCount()); });

  commands.Add("frames", [context](const DriverCommand& c) {
    c.ExpectArgs(1, 1, "frames N");
    context->Run(c.IntArg(0, 0, kMaxFrames));
    return context->Time();
  });
  commands.Add("advance", [context](const DriverCommand& c) {
    c.ExpectArgs(1, 1, "advance SECONDS");
    // Rounds up to whole frames: 0.1 s runs 6 frames, and 0.11 s, which is 6.6 frames, runs 7.
    context->Run(FrameStepper::FramesFor(c.NumberArg(0, 0.0, kMaxSeconds)));
    return context->Time();
  });
  commands.Add("down", [context](const DriverCommand& c) {
    int pointer = 0;
    // Resolved before anything is queued, so a bad argument leaves the input and the clock
    // untouched.
    const Vector2 at = context->Point(c, "down X Y [ID] | down @NAME [ID]", pointer);
    context->world.GetInput().PushPointerDown(pointer, at);
    context->Run(1);
    return context->Time();
  });
  commands.Add("move", [context](const DriverCommand& c) {
    int pointer = 0;
    const Vector2 at = context->Point(c, "move X Y [ID] | move @NAME [ID]", pointer);
    context->world.GetInput().PushPointerMove(pointer, at);
    context->Run(1);
    return context->Time();
  });
  commands.Add("up", [context](const DriverCommand& c) {
    int pointer = 0;
    const Vector2 at = context->Point(c, "up X Y [ID] | up @NAME [ID]", pointer);
    context->world.GetInput().PushPointerUp(pointer, at);
    context->Run(1);
    return context->Time();
  });
  commands.Add("tap", [context](const DriverCommand& c) {
    c.ExpectArgs(1, 1, "tap NAME");
    // Measured once, so the release lands where the press did even if the object moves in between.
    // Press and release each get their own frame.
    const Vector2 centre = context->Centre(c.args[0]);
    context->world.GetInput().PushPointerDown(0, centre);
    context->Run(1);
    context->world.GetInput().PushPointerUp(0, centre);
    context->Run(1);
    return Json::object();
  });
  commands.Add("drag", [context](const DriverCommand& c) {
    c.ExpectArgs(3, 3, "drag NAME DX DY");
    const Vector2 offset{static_cast<float>(c.NumberArg(1, -1e6, 1e6)), static_cast<float>(c.NumberArg(2, -1e6, 1e6))};
    const Vector2 start = context->Centre(c.args[0]);
    Input& input = context->world.GetInput();
    input.PushPointerDown(0, start);
    for (int step = 1; step <= kDragSteps; ++step) {
      // Moves by tenths of the offset: with DX 100 they fall at 10, 20 and so on to exactly 100.
      // The cast matters, as integer division would give 0 until the last step. The press and the
      // first move share a frame.
      input.PushPointerMove(0, start + offset * (static_cast<float>(step) / kDragSteps));
      context->Run(1);
    }
    input.PushPointerUp(0, start + offset);
    context->Run(1);
    return Json::object();
  });
  commands.Add("back", [context](const DriverCommand& c) {
    c.ExpectArgs(0, 0, "back");
    context->world.GetInput().PushKeyDown(Key::Back);
    context->Run(1);
    return Json::object();
  });
  commands.Add("set", [context](const DriverCommand& c) {
    c.ExpectArgs(2, 2, "set NAME VALUE");
    // args[0] is the object's name; SetValue reads the value from args[1].
    SetValue(context->Named(c.args[0]), c);
    return Json::object();
  });
  commands.Add("objects", [context](const DriverCommand& c) {
    c.ExpectArgs(0, 0, "objects");
    Json list = Json::array();
    // Walks the scene roots only, so templates are not listed. Parents come before their children
    // in one flat list.
    for (int i = 0; i < context->world.RootCount(); ++i) AddObjects(*context->world.RootAt(i), 1.0f, list);
    return Json{{"objects", list}};
  });
  commands.Add("screenshot", [context](const DriverCommand& c) {
    // Uses the rest of the line instead of args, so a file name may contain spaces.
    if (c.rest.empty()) throw DriverError("usage: screenshot FILE");
    if (!context->screenshot) throw DriverError("screenshots need the SDL renderer, which this build lacks");
    // The callback returns an empty string on success and the error text otherwise.
    const std::string failure = context->screenshot(c.rest);
    if (!failure.empty()) throw DriverError(failure);
    return Json{{"file", c.rest}};
  });
}

}  // namespace engine::headless
