/*
 * Asks the game for its label report at each scale and turns each reported label into a test
 * failure, letting through only those on a definition path whose sole problem is the ellipsis.
 */
#include "LabelCheck.h"

#include <gtest/gtest.h>

namespace {

// Pixels per design unit of the two window sizes checked.
constexpr const char* kScales[] = {"0.5", "1"};

bool OnlyCutShort(const nlohmann::ordered_json& label) {
  return label["problems"].size() == 1 && label["problems"][0] == "cut short with an ellipsis";
}

}  // namespace

void LabelCheck::ExpectLabelsFit(PlaySession& game, const std::string& stop) {
  for (const char* scale : kScales) {
    const nlohmann::ordered_json answer = game.Do(std::string("labels ") + scale);
    // An empty report would pass the loop below unnoticed, so the count must show that labels were
    // looked at.
    EXPECT_GT(answer["checked"].get<int>(), 0) << stop << ": no label was checked";
    for (const auto& label : answer["problems"]) {
      const std::string path = label["path"];
      if (path.find("/Defenition") != std::string::npos && OnlyCutShort(label)) continue;
      ADD_FAILURE() << stop << " at scale " << scale << ": " << path << " \"" << label["text"].get<std::string>()
                    << "\" (" << label["font"].get<std::string>() << ", " << label["pixels"] << " px): "
                    << label["problems"].dump();
    }
  }
}
