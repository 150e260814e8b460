#include "game/ui/WordJournalController.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/flow/InstanceSlot.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/PlayerPreferences.h"
#include "platform/base/Text.h"
#include "platform/core/World.h"
#include "platform/widgets/TextMetrics.h"

ENGINE_REFS(WordJournalController, Screen, View, Content, EmptyLabel, ChapterTemplate, EntryTemplate, rows_, from_)

namespace {

// The list's measures, in design pixels: a card's inner padding and the gaps inside an entry.
constexpr float kCardPadding = 40.0f;
constexpr float kCardGap = 36.0f;
constexpr float kTitleHeight = 80.0f;
constexpr float kWordHeight = 84.0f;
constexpr float kEntryGap = 30.0f;
constexpr float kLineGap = 10.0f;
constexpr float kLineRoom = 1.06f;
constexpr float kWrapRoom = 0.95f;

bool Russian() {
  const LanguageManager* language = LanguageManager::Instance();
  return language != nullptr && language->CurrentBuildLanguage == LanguageManager::Language::Russian;
}

engine::Ref<engine::Text> LabelOf(const engine::Ref<engine::SceneObject>& row, const char* name) {
  engine::Ref<engine::SceneObject> child = row ? row->FindChild(name) : engine::Ref<engine::SceneObject>();
  return child ? child->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}

// Sets the label's text at its template size times scale, and its height to what the text takes,
// with room for the window's fonts, which can set a line a little taller than the measure.
float Fill(const engine::Ref<engine::Text>& label, const std::string& text, float scale) {
  if (!label) return 0.0f;
  label->SetText(text);
  label->SetFontSize(label->FontSize() * scale);
  engine::SceneObject& object = *label->Object();
  // Measured a little narrower than the box: a window draws the font at a whole pixel size, a
  // little wider than the design size may be, and a line that breaks later there must not
  // leave the box short of a line.
  engine::TextLayoutRequest request;
  request.text = text;
  request.font = label->Font();
  request.fontSize = label->FontSize();
  request.wrapWidth = label->WrapLines() ? object.Size().x * kWrapRoom : 0.0f;
  const float height = text.empty() ? 0.0f : engine::TextMetrics::Measure(request).y * kLineRoom + label->FontSize() * 0.25f;
  object.SetSize({object.Size().x, height});
  return height;
}

// Where a definition has one part only (most of the Russian dictionary's), the card's clue is that
// whole definition: printing it again below would show the player the same words twice.
bool RepeatsClue(const data::JournalEntry& entry) {
  auto plain = [](std::string_view text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.remove_suffix(1);
    return engine::text::ToLower(text);
  };
  return entry.definition.empty() || plain(entry.definition) == plain(entry.clue);
}

void PlaceTop(const engine::Ref<engine::Text>& label, float top) {
  if (!label) return;
  engine::SceneObject& object = *label->Object();
  engine::Vector3 position = object.LocalPosition();
  position.y = top - object.Size().y / 2.0f;
  object.SetLocalPosition(position);
}

}  // namespace

WordJournalController* WordJournalController::Instance() { return game::InstanceSlot<WordJournalController>::Get(); }

void WordJournalController::Awake() {
  game::InstanceSlot<WordJournalController>::Register(*this, game::SlotRule::NewestReplaces, "WordJournalController");
}

void WordJournalController::Show(engine::Ref<engine::SceneObject> from) {
  from_ = std::move(from);
  if (from_) from_->SetActive(false);
  if (Screen) Screen->SetActive(true);
  Draw();
}

void WordJournalController::Back() {
  if (Screen) Screen->SetActive(false);
  if (from_) from_->SetActive(true);
  ClearRows();
}

void WordJournalController::ClearRows() {
  for (const auto& row : rows_) {
    if (row) engine::Destroy(row);
  }
  rows_.clear();
}

void WordJournalController::Draw() {
  ClearRows();
  const MainGameManager* game = MainGameManager::Instance();
  const LevelManager* levels = LevelManager::Instance();
  entries_.clear();
  if (game != nullptr && game->Player()) {
    entries_ = data::BuildJournal(game->Player()->ProgressedLocations, [levels](std::int32_t index) {
      return levels != nullptr ? levels->FileChapter(index) : nullptr;
    });
  }
  if (EmptyLabel) EmptyLabel->Object()->SetActive(entries_.empty());
  if (!Content) return;

  const float scale = game::CurrentTextScale();
  float top = 0.0f;
  std::size_t first = 0;
  for (std::size_t i = 1; i <= entries_.size(); ++i) {
    if (i < entries_.size() && entries_[i].chapter == entries_[first].chapter) continue;
    top += AddChapter(first, i, top, scale) + kCardGap;
    first = i;
  }
  const float height = top > 0.0f ? top - kCardGap : 0.0f;
  Content->SetSize({Content->Size().x, height});
  // Cards were placed from the list's top; the content's origin is its centre.
  for (const auto& card : rows_) {
    engine::Vector3 position = card->LocalPosition();
    position.y += height / 2.0f;
    card->SetLocalPosition(position);
  }
  // The newest word is the last one: open at the bottom of the list.
  engine::Vector3 position = Content->LocalPosition();
  position.y = height;
  Content->SetLocalPosition(View ? View->ClampedPosition(position) : position);
}

float WordJournalController::AddChapter(std::size_t first, std::size_t end, float top, float textScale) {
  if (!ChapterTemplate || !EntryTemplate || first >= end) return 0.0f;
  engine::Ref<engine::SceneObject> card = engine::Instantiate(ChapterTemplate, Content);
  card->SetName("JournalChapter" + std::to_string(entries_[first].chapter));
  rows_.push_back(card);
  const LanguageManager* language = LanguageManager::Instance();
  engine::Ref<engine::Text> title = LabelOf(card, "Title");
  if (language != nullptr) language->SetLanguageFont(title);
  const float titleHeight =
      std::max(kTitleHeight * textScale, Fill(title, (Russian() ? "Глава " : "Chapter ") + std::to_string(entries_[first].chapter),
                                  textScale));

  struct Placed {
    engine::Ref<engine::SceneObject> row;
    float top;
  };
  std::vector<Placed> placed;
  float inner = kCardPadding + titleHeight;
  for (std::size_t i = first; i < end; ++i) {
    const data::JournalEntry& entry = entries_[i];
    engine::Ref<engine::SceneObject> row = engine::Instantiate(EntryTemplate, card);
    row->SetName("JournalEntry");
    engine::Ref<engine::Text> word = LabelOf(row, "Word");
    if (language != nullptr) language->SetLanguageFont(word);
    const float wordHeight = std::max(kWordHeight * textScale, Fill(word, engine::text::ToUpper(entry.word), textScale));
    const float clueHeight = Fill(LabelOf(row, "Clue"), entry.clue, textScale);
    engine::Ref<engine::Text> definition = LabelOf(row, "Definition");
    const bool repeats = RepeatsClue(entry);
    if (definition) definition->Object()->SetActive(!repeats);
    const float definitionHeight = repeats ? 0.0f : Fill(definition, entry.definition, textScale);
    const float definitionGap = repeats ? 0.0f : kLineGap;
    engine::Ref<engine::SceneObject> hints = row->FindChild("Hints");
    if (hints) {
      hints->SetActive(entry.hints > 0);
      if (engine::Ref<engine::Text> count = LabelOf(hints, "Count")) count->SetText(std::to_string(entry.hints));
    }
    const float height = wordHeight + kLineGap + clueHeight + definitionGap + definitionHeight;
    row->SetSize({row->Size().x, height});
    // Inside the row, from its top down: the word (with the hint mark beside it), clue, definition.
    const float rowTop = height / 2.0f;
    if (word) word->Object()->SetSize({word->Object()->Size().x, wordHeight});
    PlaceTop(word, rowTop);
    if (hints) {
      engine::Vector3 mark = hints->LocalPosition();
      mark.y = rowTop - wordHeight / 2.0f;
      hints->SetLocalPosition(mark);
    }
    PlaceTop(LabelOf(row, "Clue"), rowTop - wordHeight - kLineGap);
    PlaceTop(definition, rowTop - wordHeight - kLineGap - clueHeight - definitionGap);
    inner += kEntryGap;
    placed.push_back({row, inner});
    inner += height;
  }
  const float cardHeight = inner + kCardPadding;
  card->SetSize({card->Size().x, cardHeight});
  if (engine::Ref<engine::SceneObject> face = card->FindChild("Face")) face->SetSize({face->Size().x, cardHeight});
  if (engine::Ref<engine::SceneObject> rim = card->FindChild("Rim")) rim->SetSize({rim->Size().x, cardHeight + 8.0f});
  PlaceTop(title, cardHeight / 2.0f - kCardPadding);
  for (const Placed& row : placed) {
    engine::Vector3 position = row.row->LocalPosition();
    position.y = cardHeight / 2.0f - row.top - row.row->Size().y / 2.0f;
    row.row->SetLocalPosition(position);
  }
  card->SetLocalPosition({0.0f, -top - cardHeight / 2.0f, 0.0f});
  return cardHeight;
}
