#pragma once
// The game's sound table: a synthesized clip for every sound the game plays. Identifiers the
// game never plays get no row, so playing one would be dropped and logged.

class SoundManager;

namespace scene {

class SoundTable {
 public:
  // Appends the rows to the manager's table.
  static void Fill(SoundManager& sound);
};

}  // namespace scene
