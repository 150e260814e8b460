/*
 * Walks the object tree depth first and records, for each visible text, what keeps it from fitting
 * its box. Walk picks the labels and hands the clipping window down, while CheckLabel fills in the
 * problems of one label. Text is measured at the scaled pixel size, so the box's sides are
 * multiplied by scale before the two are compared.
 */
#include "platform/raster/LabelFit.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Text.h"
#include "platform/core/ScreenRect.h"
#include "platform/raster/TextWrapper.h"
#include "platform/widgets/Text.h"

namespace engine::raster {
namespace {

// Half a pixel: where the renderer rounds, a box and its text may differ by that much.
constexpr float kSlack = 0.5f;
// Below this many design pixels (12 pixels in a 540x960 window) a text is too small to read.
constexpr float kSmallestReadable = 24.0f;

// The window that clipping ancestors leave visible; while any is false nothing clips and the sides
// have no meaning.
struct Clip {
  bool any = false;
  float left = 0, top = 0, right = 0, bottom = 0;
};

// The whole rectangle must lie in the window: with a right side of 100, one ending at 100.4 passes
// and one ending at 101 does not.
bool Inside(const Clip& clip, const ScreenRect& rect) {
  if (!clip.any) return true;
  return rect.Left() >= clip.left - kSlack && rect.Top() >= clip.top - kSlack &&
         rect.Left() + rect.width <= clip.right + kSlack && rect.Top() + rect.height <= clip.bottom + kSlack;
}

std::string Number(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

void CheckLabel(const SceneObject& object, const Text& text, FontCache& fonts, float scale, LabelFit::Label& label) {
  const ScreenRect rect = ScreenRect::Of(object);
  // As the renderer sets it: the size in the object's units, at the target's own pixel size.
  const float size = text.FontSize() * std::fabs(object.LossyScale().y) * scale;
  // Capped at the largest size FontCache opens. A size under 0.5 rounds to 0, for which no font is
  // asked and the check ends early.
  label.pixelSize = static_cast<int>(std::lround(std::min(size, 512.0f)));
  // At scale 0.5 the limit is 12 target pixels; a size of 10 fails and is reported as 20 design
  // px.
  if (size < kSmallestReadable * scale) {
    label.problems.push_back(Number(size / scale) + " design px high, too small to read");
  }
  TTF_Font* font = label.pixelSize > 0 ? fonts.Get(text.Font(), label.pixelSize) : nullptr;
  if (font == nullptr) {
    label.problems.push_back("no font opens at this size");
    return;
  }
  for (const char16_t unit : text::ToUtf16(text.GetText())) {
    if (unit == u'\n' || unit == u' ') continue;
    if (!TTF_GlyphIsProvided(font, unit)) {
      label.problems.push_back("the font has no glyph for " + text::ToUtf8(std::u16string(1, unit)));
    }
  }
  const float boxWidth = rect.width * scale;
  const float boxHeight = rect.height * scale;
  const auto measure = [&](std::string_view line) {
    return static_cast<float>(fonts.Measure(line, text.Font(), label.pixelSize).first);
  };
  // Wraps on the same condition as Painter::DrawText, with a width of 0 standing for no wrapping,
  // so both get the same lines.
  const bool wrap = text.WrapLines() && boxWidth > 0.0f;
  const std::vector<std::string> lines = TextWrapper::Wrap(text.GetText(), wrap ? boxWidth : 0.0f, measure);
  float widest = 0.0f;
  for (const std::string& line : lines) widest = std::max(widest, measure(line));
  const float block = static_cast<float>(TTF_FontLineSkip(font)) * static_cast<float>(lines.size());
  if (boxWidth > 0.0f && widest > boxWidth + kSlack) {
    label.problems.push_back("a line " + Number(widest) + " px wide in a box " + Number(boxWidth) + " px wide");
  }
  if (boxHeight > 0.0f && block > boxHeight + kSlack) {
    label.problems.push_back(std::to_string(lines.size()) + " lines " + Number(block) + " px high in a box " +
                             Number(boxHeight) + " px high");
  }
  // A word wider than the box could be split into lines that each pass the width test above, so
  // words are measured whole as well.
  if (wrap) {
    for (const std::string& word : text::Split(text.GetText(), ' ')) {
      for (const std::string& part : text::Split(word, '\n')) {
        if (measure(part) > boxWidth + kSlack) label.problems.push_back("the word " + part + " is wider than its box");
      }
    }
  }
  if (text.GetText().find("\xE2\x80\xA6") != std::string::npos) label.problems.push_back("cut short with an ellipsis");
}

// An inactive object ends the walk for its whole subtree. clip is a copy, so narrowing it reaches
// the descendants but not the siblings.
void Walk(const SceneObject& object, Clip clip, FontCache& fonts, float scale, std::vector<LabelFit::Label>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const auto* text = dynamic_cast<const Text*>(object.ComponentAt(i));
    if (text == nullptr || text->IsDestroyed() || !text->Enabled() || text->GetText().empty()) continue;
    if (text->GetColor().a <= 0.0f || !Inside(clip, ScreenRect::Of(object))) continue;
    LabelFit::Label label{object.Path(), text->GetText(), text->Font(), 0, {}};
    CheckLabel(object, *text, fonts, scale, label);
    out.push_back(std::move(label));
  }
  // Done after the object's own texts, which are therefore held only against its ancestors'
  // windows.
  if (object.ClipsChildren()) {
    const ScreenRect rect = ScreenRect::Of(object);
    const Clip own{true, rect.Left(), rect.Top(), rect.Left() + rect.width, rect.Top() + rect.height};
    // Nested windows intersect: 0..100 and 50..150 leave 50..100. Disjoint ones end with right
    // below left, and no label passes Inside then.
    clip = clip.any ? Clip{true, std::max(clip.left, own.left), std::max(clip.top, own.top),
                           std::min(clip.right, own.right), std::min(clip.bottom, own.bottom)}
                    : own;
  }
  for (int i = 0; i < object.ChildCount(); ++i) Walk(*object.ChildAt(i), clip, fonts, scale, out);
}

}  // namespace

std::vector<LabelFit::Label> LabelFit::Check(const World& world, FontCache& fonts, float scale) {
  std::vector<Label> labels;
  for (int i = 0; i < world.RootCount(); ++i) Walk(*world.RootAt(i), Clip{}, fonts, scale, labels);
  return labels;
}

}  // namespace engine::raster
