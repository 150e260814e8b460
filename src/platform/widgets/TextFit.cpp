#include "platform/widgets/TextFit.h"

#include "platform/core/SceneObject.h"
#include "platform/widgets/Text.h"

namespace engine {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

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
  while (label->IsTruncated() && size - Step >= MinSize) {
    size -= Step;
    label->SetFontSize(size);
  }
  if (label->IsTruncated() && MinSize < size) label->SetFontSize(MinSize);
  std::string text = label->GetText();
  while (label->IsTruncated()) {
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
