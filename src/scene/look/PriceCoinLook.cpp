/*
 * Places the coin over the run of blanks in the label's last line by measuring the text before and
 * within that run. The text, font and size of the last placing are kept, so the measuring is
 * repeated only when one of them changes.
 */
#include "scene/look/PriceCoinLook.h"

#include <string>

#include "platform/widgets/TextMetrics.h"

namespace scene {
namespace {

constexpr const char* kBlanks = "     ";

}  // namespace

ENGINE_REFS(PriceCoinLook, Label, Coin)

void PriceCoinLook::Update() {
  if (!Label || !Coin) return;
  const std::string& text = Label->GetText();
  if (text == placedText_ && Label->Font() == placedFont_ && Label->FontSize() == placedSize_) return;
  placedText_ = text;
  placedFont_ = Label->Font();
  placedSize_ = Label->FontSize();
  const std::size_t lineStart = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
  const std::string line = text.substr(lineStart);
  const std::size_t blanks = line.rfind(kBlanks);
  // Without five blanks in a row the coin stays where it was.
  if (blanks == std::string::npos) return;
  const auto width = [this](const std::string& part) {
    return engine::TextMetrics::Measure({part, Label->Font(), Label->FontSize(), 0.0f}).x;
  };
  const float lineWidth = width(line);
  const float before = width(line.substr(0, blanks));
  // Measured as a difference of two prefixes, so the blanks are taken in their place in the line.
  const float gap = width(line.substr(0, blanks + std::string(kBlanks).size())) - before;
  const int lines = lineStart == 0 ? 1 : 2;
  const float lineHeight = engine::TextMetrics::Measure({"0", Label->Font(), Label->FontSize(), 0.0f}).y;
  // Lines are centred in the box: the last one's middle lies half a block below the centre,
  // less half a line.
  const engine::Vector3 centre = Label->Object()->LocalPosition();
  const float y = centre.y - (static_cast<float>(lines) - 1.0f) * lineHeight / 2.0f;
  Coin->SetLocalPosition({centre.x - lineWidth / 2.0f + before + gap / 2.0f, y, Coin->LocalPosition().z});
}

}  // namespace scene
