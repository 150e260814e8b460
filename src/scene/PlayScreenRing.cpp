/*
 * Builds the letter ring: three stacked discs, and above them a scaled pivot holding a fixed pool
 * of letter tiles. All tiles are made up front, inactive and at the pivot's centre, and are handed
 * to the circle and to RingFit in the same order. The circle also receives the colours and line
 * settings for tracing.
 */
#include "scene/PlayScreenRing.h"

#include <string>

#include "game/play/RingTile.h"
#include "game/play/WordCirlceController.h"
#include "scene/look/RingFit.h"
#include "scene/look/LetterLook.h"
#include "scene/look/PlayLook.h"
#include "scene/look/SceneWidgets.h"

namespace scene {
namespace {

using namespace playlook;

// A circle: a rounded rectangle whose radius is half its side.
engine::Ref<engine::Image> Disc(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                engine::Vector3 position, float diameter, engine::Color color) {
  engine::Ref<engine::Image> disc =
      SceneWidgets::Panel(parent, std::move(name), position, {diameter, diameter}, color, diameter / 2.0f);
  // Tiles are made from these discs too, so their images do not take raycasts either.
  disc->SetRaycastTarget(false);
  return disc;
}

engine::Ref<LetterController> BuildTile(const engine::Ref<engine::SceneObject>& pivot, int index) {
  // The tile's own image is its rim; the face inside it is the background that flashes.
  engine::Ref<engine::Image> rim = Disc(pivot, "Letter" + std::to_string(index), {}, kTileSize, kTileRim);
  engine::Ref<engine::SceneObject> tile(rim->Object());
  // At 92 % of the tile, the face leaves a rim of 4 % on each side. The traced disc covers the
  // face exactly, and the letter is added after both so it stays readable when the tile fills.
  engine::Ref<engine::Image> face = Disc(tile, "Face", {}, kTileSize * 0.92f, engine::Color::White());
  engine::Ref<engine::Image> traced = Disc(tile, "Traced", {}, kTileSize * 0.92f, kTracedFill);
  engine::Ref<engine::Text> letter = SceneWidgets::Label(tile, "Text", {0.0f, kTileSize * 0.03f, 0.0f},
                                                         {kTileSize, kTileSize}, kTileLetterSize);
  letter->SetFont(kLetterFont);
  letter->SetWrapLines(false);
  letter->SetColor(kTileInk);
  auto controller = tile->AddComponent<LetterController>();
  controller->text = letter;
  controller->BackGroundImage = face;
  controller->NormalLeterTextColor = kTileInk;
  // A traced tile's disc fills amber; its letter stays dark on it.
  controller->SelectedLeterTextColor = kButtonInk;
  controller->MatchedColor = kMatchedSlot;
  controller->IsWordBarLetter = false;
  tile->AddComponent<RingTile>()->Letter = controller;
  auto look = tile->AddComponent<RingTileLook>();
  look->Letter = controller;
  look->Fill = traced->Object();
  // The fill starts hidden because a new tile is untraced; the face below it shows instead.
  look->Fill->SetActive(false);
  tile->SetActive(false);
  return controller;
}

}  // namespace

void PlayScreenRing::Build(const engine::Ref<engine::SceneObject>& screen, WordCirlceController& circle) {
  engine::Ref<engine::SceneObject> ring = SceneWidgets::Box(screen, "Ring", kRingCentre, {2 * kRingRadius, 2 * kRingRadius});
  // The shadow is 8 units wider all round and 14 lower, so 22 units show under the ring and none
  // above it.
  Disc(ring, "Shadow", {0.0f, -14.0f, 0.0f}, 2 * kRingRadius + 16.0f, kShadow);
  Disc(ring, "Rim", {}, 2 * kRingRadius, kRingRim);
  Disc(ring, "Disc", {}, 2 * kRingRadius - 20.0f, kRingDisc);

  engine::Ref<engine::SceneObject> pivot = SceneWidgets::Box(ring, "Pivot", {}, {});
  // The scale multiplies the size of every tile below the pivot. RingFit gets the same value as
  // FullScale, so the two must stay equal.
  pivot->SetLocalScale({kPivotScale, kPivotScale, kPivotScale});
  circle.Pivot = pivot;
  // Tiles are appended, so Letters must be empty when Build starts.
  for (int i = 0; i < kTiles; ++i) circle.Letters.push_back(BuildTile(pivot, i));
  auto fit = ring->AddComponent<RingFit>();
  fit->Pivot = pivot;
  fit->FullScale = kPivotScale;
  // This copies the finished pool, so it has to run after the tiles are built.
  for (const auto& tile : circle.Letters) fit->Tiles.emplace_back(tile->Object());

  circle.LineMaterial = "Trace";
  circle.LineMaterialColor = kAmber;
  circle.LineWidthMultiplier = kLineWidthMultiplier;
  // The values go in by position: start and end width, start and end of the line, then one
  // rounding count used twice.
  circle.TraceLine = {kTraceStartWidth, kTraceEndWidth, kTraceStart, kTraceEnd, kTraceRoundingVertices,
                      kTraceRoundingVertices};
  circle.WrongColor = kWrongFlash;
  // The card dots use this same colour for a found word, so both signs of success match.
  circle.RightColor = kRight;
}

}  // namespace scene
