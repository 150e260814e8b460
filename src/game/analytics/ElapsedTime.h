#pragma once
// The time references the analytics reports measure from, read off the word circle, and the
// elapsed-time rule: seconds since a reference above 0, else the real time since start-up.

class WordCirlceController;

namespace analytics {

struct TimeReferences {
  float word = 0.0f;
  float level = 0.0f;
  float chapter = 0.0f;

  // The circle's references; all 0 without a circle.
  static TimeReferences Of(const WordCirlceController* circle);
};

// Seconds from reference to now on the current world's clock.
float ElapsedSince(float reference);
// The current world's time since start.
float TimeSinceStart();

}  // namespace analytics
