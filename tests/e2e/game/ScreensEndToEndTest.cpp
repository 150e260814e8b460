// Every screen a new player meets, in both languages: each label fits its box at both window
// sizes and draws from its own font.
#include <gtest/gtest.h>

#include "LabelCheck.h"
#include "ScreenTour.h"
#include "support/ScratchDirectory.h"

namespace {

class ScreensEndToEndTest : public testing::TestWithParam<std::string> {
 protected:
  testsupport::ScratchDirectory folder_{"glossring-screens"};
};

TEST_P(ScreensEndToEndTest, EveryLabelOfEveryScreenFitsItsBoxAndItsFont) {
  std::vector<std::string> stops;
  ScreenTour::Walk(GetParam(), folder_.Path() / "store.sqlite", {}, [&stops](PlaySession& game, const std::string& stop) {
    stops.push_back(stop);
    LabelCheck::ExpectLabelsFit(game, stop);
  });
  EXPECT_EQ(stops.size(), 20u) << "the tour reached its end";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScreensEndToEndTest, testing::Values("en", "ru"));

}  // namespace
