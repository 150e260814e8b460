/*
 * Builds the demo's object tree in code and wires its parts together. Three helpers make boxes,
 * labels and buttons, and Build places them under one canvas, then connects components through
 * references and click listeners. The returned DemoScene keeps just the ring and the popup, which
 * ExtendDriver needs to publish their state. Parts are created before the references to them are
 * set, which is why some links are made late in Build.
 */
#include "demo/DemoScene.h"

#include "demo/DemoControlView.h"
#include "demo/DemoController.h"
#include "demo/DemoTile.h"
#include "platform/base/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

#include <cmath>
#include <numbers>

namespace demo {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

const Color kBackground(0.09f, 0.10f, 0.15f);
const Color kCream(0.98f, 0.95f, 0.88f);
const Color kInk(0.16f, 0.17f, 0.24f);
const Color kAccent(0.95f, 0.55f, 0.25f);
constexpr const char* kFont = "DejaVuSans";
constexpr const char* kBoldFont = "DejaVuSans-Bold";

// Creates an object with a coloured image. A radius of 0 leaves the rectangle plain, and half the
// side of a square makes a disc: the ring is 760 wide with radius 380, a tile 180 with radius 90.
Ref<SceneObject> Box(engine::World& world, const std::string& name, Ref<SceneObject> parent, Vector3 position,
                     Vector2 size, Color color, float radius) {
  Ref<SceneObject> object = world.CreateObject(name, parent);
  object->SetLocalPosition(position);
  object->SetSize(size);
  auto image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  if (radius > 0.0f) image->SetRoundedRectangle(radius);
  return object;
}

// Creates a centred text on an object of its own, so a caption can sit on a box as its child. The
// returned reference is to the text component, not the object.
Ref<engine::Text> Label(engine::World& world, const std::string& name, Ref<SceneObject> parent, Vector3 position,
                        Vector2 size, const std::string& text, float fontSize, Color color,
                        const char* font = kFont) {
  Ref<SceneObject> object = world.CreateObject(name, parent);
  object->SetLocalPosition(position);
  object->SetSize(size);
  auto label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFont(font);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(engine::TextAlignment::MiddleCenter);
  return label;
}

// Puts the button component on the box itself, beside its image, with the caption as a child of
// the same size. Callers add their own click listener.
Ref<engine::Button> MakeButton(engine::World& world, const std::string& name, Ref<SceneObject> parent,
                               Vector3 position, Vector2 size, const std::string& text) {
  Ref<SceneObject> object = Box(world, name, parent, position, size, kAccent, 40.0f);
  Label(world, "Label", object, Vector3(), size, text, 54.0f, Color::White(), kBoldFont);
  return object->AddComponent<engine::Button>();
}

}  // namespace

DemoScene DemoScene::Build(engine::World& world) {
  DemoScene scene;
  // The root of everything below, 1080 by 1920 with its origin in the middle: positions of direct
  // children are offsets from the centre.
  Ref<SceneObject> canvas = Box(world, "Canvas", {}, Vector3(), Vector2(1080, 1920), kBackground, 0.0f);
  auto controller = canvas->AddComponent<DemoController>();

  Label(world, "Title", canvas, Vector3(0, 760, 0), Vector2(1000, 150), "Glossring", 110.0f, kCream, kBoldFont);
  Label(world, "Hint", canvas, Vector3(0, 630, 0), Vector2(1000, 80), "Trace a word through the ring", 46.0f,
        Color(0.7f, 0.72f, 0.8f));
  auto word = Label(world, "Word", canvas, Vector3(0, 420, 0), Vector2(1000, 160), "", 120.0f, kAccent, kBoldFont);

  // The ring: a translucent disc, the trace line behind the tiles, six tiles around.
  Ref<SceneObject> ringObject = Box(world, "Ring", canvas, Vector3(0, -250, 0), Vector2(760, 760),
                                    Color(1, 1, 1, 0.12f), 380.0f);
  auto ring = ringObject->AddComponent<DemoRing>();
  ring->ringImage = ringObject->GetComponent<engine::Image>();
  // The ring writes the traced word into this label, which was made above as a child of the canvas
  // and not of the ring.
  ring->wordLabel = word;
  // The line gets an object of its own under the ring; DemoRing replaces its points in each
  // update, so none are set here.
  Ref<SceneObject> trace = world.CreateObject("Trace", ringObject);
  auto line = trace->AddComponent<engine::LineRenderer>();
  line->SetStartWidth(18.0f);
  line->SetEndWidth(40.0f);
  line->SetStartColor(Color(1, 1, 1, 0.5f));
  line->SetEndColor(Color::White());
  line->SetCornerVertices(8);
  line->SetCapVertices(8);
  line->SetSortingOrder(-1);
  ring->line = line;
  // The letters must be in place before the loop, which takes its number of tiles and their
  // captions from them.
  ring->letters = {"G", "L", "O", "S", "S", "A"};
  for (int i = 0; i < static_cast<int>(ring->letters.size()); ++i) {
    // Tiles start at the top and step by minus 60 degrees: i = 0 gives 90 degrees, at (0, 260),
    // and i = 1 gives 30 degrees, at about (225, 130). The divisor 6 has to equal the number of
    // letters for an even ring.
    const float angle = std::numbers::pi_v<float> * (0.5f - 2.0f * static_cast<float>(i) / 6.0f);
    Ref<SceneObject> tile = Box(world, "Tile" + std::to_string(i), ringObject,
                                Vector3(260.0f * std::cos(angle), 260.0f * std::sin(angle), 0), Vector2(180, 180),
                                kCream, 90.0f);
    Label(world, "Letter", tile, Vector3(), Vector2(180, 180), ring->letters[static_cast<size_t>(i)], 100.0f, kInk,
          kBoldFont);
    auto handler = tile->AddComponent<DemoTile>();
    handler->ring = ring;
    // The handler passes this index to the ring, which uses it for both tiles and letters, so the
    // tiles must be pushed in the same order.
    handler->index = i;
    ring->tiles.push_back(tile);
  }

  auto shuffle = MakeButton(world, "ShuffleButton", canvas, Vector3(-230, -760, 0), Vector2(420, 140), "Shuffle");
  // The listener holds its own copy of the reference and tests it before the call, as do the
  // popup's listeners below.
  shuffle->OnClick().AddListener([ring] {
    if (ring) ring->Shuffle();
  });
  auto openPopup = MakeButton(world, "PopupButton", canvas, Vector3(230, -760, 0), Vector2(420, 140), "Popup");

  // Sound toggle and volume slider.
  Ref<SceneObject> toggleObject = Box(world, "SoundToggle", canvas, Vector3(-330, 250, 0), Vector2(200, 90),
                                      Color(0.35f, 0.37f, 0.45f), 45.0f);
  toggleObject->AddComponent<engine::Toggle>();
  // The view recolours the toggle's own background. The box starts in the colour the view uses for
  // off.
  toggleObject->AddComponent<DemoControlView>()->image = toggleObject->GetComponent<engine::Image>();
  Ref<SceneObject> sliderObject = Box(world, "VolumeSlider", canvas, Vector3(130, 250, 0), Vector2(560, 40),
                                      Color(0.35f, 0.37f, 0.45f), 20.0f);
  auto slider = sliderObject->AddComponent<engine::Slider>();
  // Sets the starting value without a change event, so building the scene logs no volume.
  slider->SetValueWithoutNotify(0.5f);
  slider->OnValueChanged().AddListener([](float value) {
    // Rounds to a whole percentage instead of cutting off: 0.126 is logged as 13, not 12.
    engine::Log::Write("Volume " + std::to_string(static_cast<int>(std::lround(value * 100.0f))));
  });
  auto sliderView = sliderObject->AddComponent<DemoControlView>();
  sliderView->fill = Box(world, "Fill", sliderObject, Vector3(), Vector2(560, 40), kAccent, 20.0f);
  // Must equal the width of the fill box above, because the view works out the fill's shift from
  // it; another number would move the fill's left edge as the value changes.
  sliderView->fillWidth = 560.0f;

  // The popup: a dimmer that catches every press, a panel that grows in, a close button.
  Ref<SceneObject> popupObject = Box(world, "Popup", canvas, Vector3(), Vector2(1080, 1920), Color(0, 0, 0, 0.6f), 0);
  auto popup = popupObject->AddComponent<DemoPopup>();
  Ref<SceneObject> panel = Box(world, "Panel", popupObject, Vector3(0, 0, 0), Vector2(820, 620), kCream, 60.0f);
  Label(world, "Message", panel, Vector3(0, 120, 0), Vector2(700, 200), "Popups open and close with their animation",
        52.0f, kInk);
  auto close = MakeButton(world, "CloseButton", panel, Vector3(0, -170, 0), Vector2(420, 140), "Close");
  // Only the panel is scaled by the animation; the dimmer around it appears and disappears at once
  // with the popup object.
  popup->panel = panel;
  close->OnClick().AddListener([popup] {
    if (popup) popup->Close();
  });
  // The button was made earlier, but its listener has to wait until the popup exists to be
  // captured.
  openPopup->OnClick().AddListener([popup] {
    if (popup) popup->Open();
  });
  // The popup starts hidden, so IsOpen is false until Open activates the object.
  popupObject->SetActive(false);
  controller->popup = popup;

  scene.ring = ring;
  scene.popup = popup;
  return scene;
}

// The callbacks capture copies of the two references rather than this, so they do not depend on
// how long this DemoScene lives. If a reference is empty, the words read as empty text and
// popupOpen as false.
void DemoScene::ExtendDriver(engine::headless::Driver& driver) const {
  auto ring = this->ring;
  auto popup = this->popup;
  driver.State().Add("trace", [ring] { return nlohmann::ordered_json(ring ? ring->Trace() : ""); });
  driver.State().Add("lastWord", [ring] { return nlohmann::ordered_json(ring ? ring->LastWord() : ""); });
  driver.State().Add("popupOpen", [popup] { return nlohmann::ordered_json(popup && popup->IsOpen()); });
}

}  // namespace demo
