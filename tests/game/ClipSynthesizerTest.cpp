// The game's own clips, made from arithmetic: every one audible, bounded, repeatable, seamless.

#include "game/audio/ClipSynthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using game::ClipSynthesizer;

TEST(ClipSynthesizer, EveryNamedClipIsAudibleBoundedAndRepeatable) {
  for (const auto& name : ClipSynthesizer::Names()) {
    auto clip = ClipSynthesizer::Make(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->Name(), name);
    EXPECT_GT(clip->Frames(), 0u) << name;
    float peak = 0.0f;
    for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.3f) << name << " is too quiet";
    EXPECT_LE(peak, 1.0f) << name << " clips";
    EXPECT_EQ(ClipSynthesizer::Make(name)->Samples(), clip->Samples()) << name;
    EXPECT_EQ(ClipSynthesizer::Render(name), clip->Samples()) << name << " differs made on a worker";

    const bool music = ClipSynthesizer::IsLoop(name);
    if (music) {
      EXPECT_GE(clip->Length(), 4.0) << name;
    } else {
      EXPECT_LE(clip->Length(), 12.0) << name;
      EXPECT_LT(std::fabs(clip->Samples().back()), 0.01f) << name << " ends with a click";
    }
    // A loop must join without a jump; an effect must start from silence.
    const float seam = std::fabs(clip->Samples().front() - (music ? clip->Samples().back() : 0.0f));
    EXPECT_LT(seam, 0.05f) << name;
  }
  EXPECT_EQ(ClipSynthesizer::Make("no such sound"), nullptr);
}

}  // namespace
