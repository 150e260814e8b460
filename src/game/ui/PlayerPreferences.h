#pragma once
// The player's stored ways of playing, read where they take effect: tap to spell, the text
// size and reduced motion. Without a profile each reads as the game plays by default.

namespace game {

// The profile's text scale (1, 1.25 or 1.5); 1 without a profile or for a value out of range.
float CurrentTextScale();
// Tapping tiles spells a word (beside tracing).
bool TapToSpellOn();
// Roll-ins, jumps and shakes are shortened to simple fades.
bool ReduceMotionOn();
// Hands the profile's reduce-motion choice to the tweens (at start-up and on Apply).
void ApplyMotionPreference();

}  // namespace game
