/*
 * Builds the word journal's screen, its two row templates and the two buttons that open it. A
 * single WordJournalController sits on the screen and is handed the scroll view, the content box,
 * the empty-state label and the templates. Labels that need translating are registered with the
 * language manager on the way. The main menu and the location menu must already exist in the
 * controller, because the opening buttons are added to them.
 */
#include "scene/JournalScreen.h"

#include "game/ui/WordJournalController.h"
#include "platform/core/World.h"
#include "platform/widgets/ScrollView.h"
#include "scene/look/FlowLook.h"
#include "scene/look/IconShapes.h"
#include "scene/look/SceneWidgets.h"

namespace scene {
namespace {

// The 920 wide cards leave 20 units free on each side of this window.
constexpr engine::Vector2 kWindow{960.0f, 1480.0f};
constexpr float kCardWidth = 920.0f;
constexpr float kTextWidth = 820.0f;
constexpr engine::Vector2 kJournalButton{640.0f, 170.0f};
constexpr engine::Vector2 kLevelMenuJournalButton{520.0f, 150.0f};
// Definitions read at 80 % of the card's ink.
constexpr engine::Color kDefinitionInk{0.165f, 0.165f, 0.165f, 0.8f};

// Places a left-aligned line with a 40 unit margin on the card's left: the centre is at -(920 -
// 820) / 2 + 40 = -10, so the text runs from -420 to 400 on a card that spans -460 to 460.
engine::Ref<engine::Text> TextLine(const engine::Ref<engine::SceneObject>& parent, const char* name, float size,
                                   const char* font, engine::Color ink) {
  engine::Ref<engine::Text> label =
      SceneWidgets::Label(parent, name, {-(kCardWidth - kTextWidth) / 2.0f + 40.0f, 0.0f, 0.0f}, {kTextWidth, 60.0f}, size);
  label->SetFont(font);
  label->SetColor(ink);
  label->SetAlignment(engine::TextAlignment::UpperLeft);
  label->SetRaycastTarget(false);
  return label;
}

// A small bulb: a round glass over a short base, the mark of a word that took hints.
engine::Ref<engine::Button> OpenButton(const engine::Ref<engine::SceneObject>& screen, engine::Vector3 position,
                                       engine::Vector2 size, const engine::Ref<WordJournalController>& journal) {
  auto button = SceneWidgets::LabelledButton(screen, "JournalButton", position, size);
  FlowLook::Secondary(button, false);
  // The lambda holds its own copies of both refs, since the parameters are gone by the time of a
  // click. Show receives the screen this button sits on, so the one journal can tell its two entry
  // points apart.
  button->OnClick().AddListener([journal, screen] {
    if (journal) journal->Show(screen);
  });
  return button;
}

}  // namespace

void JournalScreen::Build(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus) {
  engine::Ref<engine::SceneObject> screen = SceneWidgets::Box(menus, "Journal", {}, kCanvas);
  FlowLook::MenuBackdrop(screen);
  auto journal = screen->AddComponent<WordJournalController>();
  journal->Screen = screen;
  parts.language->JournalHeaderLabel = FlowLook::MenuHeader(screen, "Header");

  engine::Ref<engine::SceneObject> window = SceneWidgets::Box(screen, "JournalScroll", {0.0f, -40.0f, 0.0f}, kWindow);
  // Starts with no height. While it is shorter than the window, clamping pins its top: at height 0
  // and scale 1 the centre goes to y = 1480 / 2 = 740, the window's top edge.
  engine::Ref<engine::SceneObject> content = SceneWidgets::Box(window, "Content", {}, {kCardWidth, 0.0f});
  auto scroll = window->AddComponent<engine::ScrollView>();
  scroll->SetContent(content);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  journal->View = scroll;
  journal->Content = content;

  // A child of the screen rather than of the content, so it neither scrolls nor gets clipped by
  // the window.
  journal->EmptyLabel = SceneWidgets::Label(screen, "JournalEmptyLabel", {0.0f, 0.0f, 0.0f}, {900.0f, 200.0f}, 52.0f);
  journal->EmptyLabel->SetFont("Inter-Regular");
  journal->EmptyLabel->SetColor(engine::Color::White());
  parts.language->JournalEmptyLabel = journal->EmptyLabel;

  auto back = SceneWidgets::LabelledButton(screen, "JournalBackButton", {-360.0f, -860.0f, 0.0f}, {260.0f, kFingerTarget});
  FlowLook::Secondary(back, false);
  FlowLook::Chevron(engine::Ref<engine::SceneObject>(back->Object()), {}, 64.0f, engine::Color::White());
  back->OnClick().AddListener(journal, &WordJournalController::Back);
  BuildTemplates(*journal);
  // The journal starts hidden. The opening buttons below belong to other screens, so hiding this
  // one does not hide them.
  screen->SetActive(false);

  // From the main menu, under Settings; from a chapter's level menu, under its levels.
  parts.language->JournalButtonLabel =
      SceneWidgets::ButtonLabel(OpenButton(parts.game->MainMenu(), {0.0f, -420.0f, 0.0f}, kJournalButton, journal));
  parts.language->LevelMenuJournalButtonLabel = SceneWidgets::ButtonLabel(
      OpenButton(parts.game->LocationMenu(), {0.0f, -620.0f, 0.0f}, kLevelMenuJournalButton, journal));
}

// Templates are made in the current world, which therefore has to be the one the scene is being
// built into.
void JournalScreen::BuildTemplates(WordJournalController& journal) {
  engine::World& world = engine::World::Current();

  engine::Ref<engine::SceneObject> chapter = world.CreateTemplate("JournalChapter");
  chapter->SetSize({kCardWidth, 200.0f});
  // The rim is 8 units larger than the face both ways, which leaves a 4 unit edge all round.
  SceneWidgets::Panel(chapter, "Rim", {}, {kCardWidth + 8.0f, 208.0f}, palette::kPaperRim, 28.0f)->SetRaycastTarget(false);
  SceneWidgets::Panel(chapter, "Face", {}, {kCardWidth, 200.0f}, palette::kPaper, 24.0f)->SetRaycastTarget(false);
  TextLine(chapter, "Title", 56.0f, look::kEnglishFont, palette::kPaperInk);

  engine::Ref<engine::SceneObject> entry = world.CreateTemplate("JournalEntry");
  entry->SetSize({kCardWidth, 200.0f});
  // Overrides the upper-left alignment that TextLine sets; the clue and the definition keep it.
  TextLine(entry, "Word", 60.0f, look::kEnglishFont, palette::kPaperInk)->SetAlignment(engine::TextAlignment::MiddleLeft);
  TextLine(entry, "Clue", 44.0f, "Inter-SemiBold", palette::kPaperInk);
  TextLine(entry, "Definition", 40.0f, "Inter-Regular", kDefinitionInk);
  // Spans x 270 to 410, which leaves 50 units to the card's right edge at 460. The bulb sits left
  // of the box's centre and the count right of it.
  engine::Ref<engine::SceneObject> hints = SceneWidgets::Box(entry, "Hints", {340.0f, 0.0f, 0.0f}, {140.0f, 80.0f});
  IconShapes::Bulb(hints, {-30.0f, 0.0f, 0.0f}, 56.0f, palette::kAmber, palette::kPaperInk);
  engine::Ref<engine::Text> count = SceneWidgets::Label(hints, "Count", {30.0f, 0.0f, 0.0f}, {70.0f, 80.0f}, 48.0f);
  count->SetColor(palette::kPaperInk);
  count->SetRaycastTarget(false);

  journal.ChapterTemplate = chapter;
  journal.EntryTemplate = entry;
}

}  // namespace scene
