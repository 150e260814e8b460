#include "platform/widgets/TextFit.h"

#include "platform/core/SceneObject.h"
#include "platform/widgets/Text.h"

namespace engine {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// Whether the laid-out text needs more of the box than room (a share of its height) allows.
bool Overflows(const Text& label, float room) {
  if (room >= 1.0f) return label.IsTruncated();
  const float height = label.Object()->Size().y;
  return label.IsTruncated() || (height > 0.0f && label.PreferredSize().y > height * room);
}

}  // namespace

void TextFit::Update() {
  const Ref<Text> label = Object()->GetComponent<Text>();
  // A fit holds for its text in its font: either changing makes it fit again.
  if (label && (!hasFitted_ || label->GetText() != fitted_ || label->Font() != fittedFont_)) Fit();
}

void TextFit::Fit() {
  const Ref<Text> label = Object()->GetComponent<Text>();
  if (!label) return;
  float size = MaxSize;
  label->SetFontSize(size);
  while (Overflows(*label, Room) && size - Step >= MinSize) {
    size -= Step;
    label->SetFontSize(size);
  }
  if (Overflows(*label, Room) && MinSize < size) label->SetFontSize(MinSize);
  std::string text = label->GetText();
  while (Overflows(*label, Room)) {
    const std::string::size_type space = text.find_last_of(' ');
    if (space == std::string::npos || space == 0) break;
    text.resize(space);
    label->SetText(text + kEllipsis);
  }
  fitted_ = label->GetText();
  fittedFont_ = label->Font();
  hasFitted_ = true;
}

}  // namespace engine
