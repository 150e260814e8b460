/*
 * Walks the active scene objects from parent to child, keeping a list of the images met so far,
 * and uses that list to work out the colour behind the centre of a text or control. Register
 * starts a fresh Walk for each command; Visit blends colours with Behind and Over, passes them to
 * Ratio and hands the result to Note, which keeps the lowest and collects the failures. The result
 * depends on visiting objects in drawing order.
 */
#include "scene/driver/ContrastDriver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/play/LetterController.h"
#include "platform/core/ScreenRect.h"
#include "platform/headless/DriverCommand.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

namespace scene {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
constexpr float kTextRatio = 4.5f;
constexpr float kLargeTextRatio = 3.0f;
constexpr float kControlRatio = 3.0f;
// Large text: bold and at least 24 pixels at the 540-pixel-wide window.
constexpr float kLargeBoldSize = 48.0f;
// Marks of a state, checked as the tiles and slots are: the found card's check, a hinted
// letter's dot, a traced tile's fill, a locked chapter's or level's cover. Buttons, sliders and
// choices are told by their labels and icons, so their faces are not held to it.
constexpr const char* kStateMarks[] = {"FoundMark", "HintDot", "Traced", "Disabled"};

// An image already drawn, kept with its own alpha so that Behind can blend it later.
struct Layer {
  engine::ScreenRect rect;
  engine::Color color;
};

struct Found {
  float ratio = 0.0f;
  std::string path;
  std::string text;
};

// Edges count as inside: a rect centred at x 100 and 40 wide takes in 80 to 120.
bool Inside(const engine::ScreenRect& rect, float x, float y) {
  return std::fabs(x - rect.centreX) <= rect.width / 2.0f && std::fabs(y - rect.centreY) <= rect.height / 2.0f;
}

// What the images drawn so far show at the point, blended in drawing order over black.
engine::Color Behind(const std::vector<Layer>& drawn, float x, float y) {
  engine::Color colour{0.0f, 0.0f, 0.0f, 1.0f};
  for (const Layer& layer : drawn) {
    if (!Inside(layer.rect, x, y)) continue;
    const float a = layer.color.a;
    // Each layer covers by its alpha and lets the rest through: white at alpha 0.5 over black
    // gives 0.5, and a second such layer gives 0.75.
    colour = {colour.r * (1 - a) + layer.color.r * a, colour.g * (1 - a) + layer.color.g * a,
              colour.b * (1 - a) + layer.color.b * a, 1.0f};
  }
  return colour;
}

// The result is opaque because Ratio ignores alpha, so a see-through colour must be blended with
// its ground first.
engine::Color Over(engine::Color top, engine::Color below) {
  const float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1.0f};
}

bool IsControl(const engine::SceneObject& object) {
  if (object.GetComponent<LetterController>()) return true;
  return std::any_of(std::begin(kStateMarks), std::end(kStateMarks),
                     [&object](const char* name) { return object.Name() == name; });
}

// State of one pass over one frame. drawn_ only grows, so a second pass needs a new Walk.
class Walk {
 public:
  std::optional<Found> lowestText;
  std::optional<Found> lowestControl;
  Json problems = Json::array();

  void Visit(const engine::SceneObject& object, std::optional<engine::ScreenRect> clip) {
    // Returning here also leaves out the whole subtree, since children are reached only through
    // their parent.
    if (!object.ActiveSelf()) return;
    const engine::ScreenRect rect = engine::ScreenRect::Of(object);
    const bool shown = OnScreen(rect, clip);
    if (auto image = object.GetComponent<engine::Image>(); image && image->Enabled() && image->GetColor().a > 0.0f) {
      // Measured before the image joins drawn_, otherwise it would be part of its own background.
      // A control fainter than half alpha is not judged, but it is still blended behind what
      // follows.
      if (shown && IsControl(object) && image->GetColor().a >= 0.5f) {
        const float ratio = ContrastDriver::Ratio(Over(image->GetColor(), Behind(drawn_, rect.centreX, rect.centreY)),
                                                  Behind(drawn_, rect.centreX, rect.centreY));
        Note(lowestControl, ratio, object, "", kControlRatio);
      }
      // Added even when its centre is off screen, since a large image can still lie behind a later
      // object.
      drawn_.push_back({rect, image->GetColor()});
    }
    // Comes after the image step, so an image on the same object counts as the text's ground.
    if (auto text = object.GetComponent<engine::Text>();
        shown && text && text->Enabled() && !text->GetText().empty() && text->GetColor().a > 0.0f) {
      const engine::Color ground = Behind(drawn_, rect.centreX, rect.centreY);
      const float ratio = ContrastDriver::Ratio(Over(text->GetColor(), ground), ground);
      // Turns the font size into its size on screen: a rect 60 high for a Size of 40 gives 1.5, so
      // bold 32 becomes 48 and counts as large. A zero height falls back to 1 to avoid dividing by
      // it.
      const float scale = object.Size().y > 0.0f ? rect.height / object.Size().y : 1.0f;
      const bool bold = text->Font().find("Bold") != std::string::npos;
      const bool large = bold && text->FontSize() * scale >= kLargeBoldSize;
      Note(lowestText, ratio, object, text->GetText(), large ? kLargeTextRatio : kTextRatio);
    }
    // Set after the scroll view's own checks, so it limits the children alone. clip is a by-value
    // parameter, so siblings keep the former one.
    if (object.GetComponent<engine::ScrollView>()) clip = rect;
    for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.ChildAt(i), clip);
  }

 private:
  static bool OnScreen(const engine::ScreenRect& rect, const std::optional<engine::ScreenRect>& clip) {
    if (rect.centreX < 0 || rect.centreX > kCanvasWidth || rect.centreY < 0 || rect.centreY > kCanvasHeight) return false;
    return !clip || Inside(*clip, rect.centreX, rect.centreY);
  }

  // The strict comparison keeps the first of equal ratios, and a ratio exactly at needed passes.
  void Note(std::optional<Found>& lowest, float ratio, const engine::SceneObject& object, const std::string& text,
            float needed) {
    if (!lowest || ratio < lowest->ratio) lowest = Found{ratio, object.Path(), text};
    if (ratio < needed) problems.push_back({{"path", object.Path()}, {"text", text}, {"ratio", ratio}, {"needed", needed}});
  }

  std::vector<Layer> drawn_;
};

Json Report(const std::optional<Found>& found) {
  if (!found) return nullptr;
  return {{"ratio", found->ratio}, {"path", found->path}, {"text", found->text}};
}

// Undoes the sRGB curve per channel before weighting. The weights add up to 1, so black gives 0
// and white 1.
float Luminance(engine::Color c) {
  const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

}  // namespace

// Argument order does not matter, as the lighter goes on top: white and black give 1.05 / 0.05 =
// 21, equal colours give 1.
float ContrastDriver::Ratio(engine::Color a, engine::Color b) {
  const float la = Luminance(a);
  const float lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void ContrastDriver::Register(engine::headless::Driver& driver) {
  driver.Commands().Add("contrast", [](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(0, 0, "contrast");
    const engine::World& world = engine::World::Current();
    Walk walk;
    // The roots share one Walk, so images of earlier roots lie behind the texts of later ones.
    for (int i = 0; i < world.RootCount(); ++i) walk.Visit(*world.RootAt(i), std::nullopt);
    return Json{{"lowestText", Report(walk.lowestText)},
                {"lowestControl", Report(walk.lowestControl)},
                {"problems", walk.problems}};
  });
}

}  // namespace scene
