#pragma once
// The play screen's palette and measures: a calm evening background, paper cards, ceramic letter
// discs on a ring, one warm amber accent.

#include "platform/core/Math.h"

namespace scene::playlook {

constexpr engine::Color Hex(unsigned rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr engine::Color kBackgroundTop = Hex(0x1E4A5A);
inline constexpr engine::Color kBackgroundBottom = Hex(0x2F7F7B);
inline constexpr engine::Color kRingDisc = Hex(0xF4EDE1);
inline constexpr engine::Color kRingRim = Hex(0xDCD5CB);
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.18f};
// Tile rims and slot outlines stand 3 : 1 or more off the ring disc and the card's paper, so a
// tile or a slot is seen by its edge, whatever its colour.
inline constexpr engine::Color kTileRim = Hex(0x8F8170);
inline constexpr engine::Color kTileInk = Hex(0x22303C);
inline constexpr engine::Color kAmber = Hex(0xFFB340);
// A traced tile's fill: the amber deepened to stand 3 : 1 off the tile's white face.
inline constexpr engine::Color kTracedFill = Hex(0xC77700);
inline constexpr engine::Color kAmberInk = Hex(0xE08A00);
inline constexpr engine::Color kRight = Hex(0x43B581);
// The found card's check and a hinted letter: the found green, deep enough to stand 3 : 1 and more off
// the card's paper and a white slot.
inline constexpr engine::Color kFoundMark = Hex(0x23704F);
inline constexpr engine::Color kWrong = Hex(0xE5574F);
// The wrong trace's flash on tiles and slots: the coral lightened, so the dark letters on it keep
// 3 : 1 and more; the shake says "wrong" as well.
inline constexpr engine::Color kWrongFlash = Hex(0xF4A9A3);
// #43B581 at 35 % over a white slot.
inline constexpr engine::Color kMatchedSlot{0.742f, 0.898f, 0.827f, 1.0f};
inline constexpr engine::Color kPaper = Hex(0xFFFAF0);
inline constexpr engine::Color kPaperInk = Hex(0x2A2A2A);
inline constexpr engine::Color kPaperRim = Hex(0xE8DCC6);
inline constexpr engine::Color kSlotOutline = Hex(0x8F8170);
inline constexpr engine::Color kSlotFill = Hex(0xEFE6D6);
inline constexpr engine::Color kCoin = Hex(0xF6C343);
inline constexpr engine::Color kCoinRim = Hex(0xC8902A);
inline constexpr engine::Color kButtonInk = Hex(0x3A2A10);
inline constexpr engine::Color kSecondary{1.0f, 1.0f, 1.0f, 0.18f};
inline constexpr engine::Color kDarkButton = Hex(0x173B48, 0.92f);

inline constexpr const char* kLetterFont = "Comfortaa-Bold";

// The ring: centre, disc radius, and the scale that puts a tile of radius 35 at 270 pixels.
inline constexpr engine::Vector3 kRingCentre{0.0f, -430.0f, 0.0f};
inline constexpr float kRingRadius = 380.0f;
inline constexpr float kPivotScale = 270.0f / 35.0f;
// A tile 170 pixels across, its letter about 96 pixels, in the pivot's units.
inline constexpr float kTileSize = 170.0f / kPivotScale;
inline constexpr float kTileLetterSize = 96.0f / kPivotScale;
// The trace: thin and half clear where it starts, its thick end about 36 pixels wide, joins and
// ends rounded.
inline constexpr float kTraceStartWidth = 0.15f;
inline constexpr float kTraceEndWidth = 0.4f;
inline constexpr engine::Color kTraceStart{1.0f, 1.0f, 1.0f, 0.5f};
inline constexpr engine::Color kTraceEnd{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr int kTraceRoundingVertices = 50;
inline constexpr float kLineWidthMultiplier = 36.0f / (kTraceEndWidth * kPivotScale);

}  // namespace scene::playlook
