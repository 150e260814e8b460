/*
 * Records drawing calls as operations in target pixels and carries them out later in one go. The
 * transform is applied as each call is recorded, so SetTransform has to come before the calls it
 * is meant for. Execute runs the whole list, while ExecuteChanges compares it with the list drawn
 * last and redraws the areas that differ. Both then keep the new list in drawn_ as the base of the
 * next comparison.
 */
#include "platform/raster/Painter.h"

#include "platform/core/DesignCanvas.h"

#include "platform/raster/DrawDamage.h"
#include "platform/raster/SoftwareDrawing.h"
#include "platform/raster/TextWrapper.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {
namespace {

// Laid-out paragraphs kept before the layout cache starts over.
constexpr std::size_t kLayoutLimit = 2048;

// 0, 360 and -720 degrees are upright; an infinite or NaN angle gives NaN here and counts as
// turned.
bool Upright(float degrees) { return std::fmod(degrees, 360.0f) == 0.0f; }

// The whole target pixel nearest to v; far-off values stop well inside int, so sums of two stay exact.
int Snap(float v) { return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f))); }

}  // namespace

// The back end is built with text_, so text_ must be declared before backend_: members are
// initialised in the order of declaration, not of this list.
Painter::Painter(SDL_Surface* surface, FontCache& fonts, std::string spriteFolder)
    : fonts_(fonts),
      text_(fonts),
      backend_(std::make_unique<SoftwareDrawing>(surface, text_, std::move(spriteFolder))) {}

Painter::Painter(FontCache& fonts, const BackendMaker& make) : fonts_(fonts), text_(fonts), backend_(make(text_)) {}

Painter::~Painter() = default;

void Painter::SetTransform(float scale, float offsetX, float offsetY) {
  scale_ = scale;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
}

// Any back end but the software one ignores surface. In either case drawn_ no longer vouches for
// what the target shows, so the next ExecuteChanges draws everything.
void Painter::Retarget(SDL_Surface* surface) {
  if (auto* software = dynamic_cast<SoftwareDrawing*>(backend_.get())) software->Retarget(surface);
  drawnValid_ = false;
}

void Painter::Record(DrawOp op) {
  // An opaque box over the whole target hides everything before it (unless drawing is clipped).
  if (op.kind == DrawOp::Kind::Box && op.radius == 0 && op.color.a == 255 && !clipped_) {
    const SDL_Point size = backend_->Size();
    if (op.rect.x <= 0 && op.rect.y <= 0 && op.rect.x + op.rect.w >= size.x && op.rect.y + op.rect.h >= size.y) {
      // Dropping recorded clips along with the rest is harmless: with clipped_ false, the last of
      // them, if there is one, was the full-target clip from ClearClip.
      recorded_.clear();
    }
  }
  recorded_.push_back(std::move(op));
}

void Painter::Execute() {
  backend_->Run(recorded_);
  std::swap(drawn_, recorded_);
  recorded_.clear();
  drawnValid_ = true;
}

// Drawing in parts needs a valid last list, a back end that keeps the pixels outside an area, and
// success from ChangedAreas; otherwise the whole target is drawn and returned as the one area.
// Each area runs the full list, because unchanged operations that overlap it have to be painted
// again.
std::vector<SDL_Rect> Painter::ExecuteChanges() {
  const SDL_Point size = backend_->Size();
  std::vector<SDL_Rect> areas;
  if (drawnValid_ && backend_->DrawsWithin() && DrawDamage::ChangedAreas(drawn_, recorded_, size, areas)) {
    for (const SDL_Rect& area : areas) backend_->RunWithin(recorded_, area);
  } else {
    backend_->Run(recorded_);
    areas = {SDL_Rect{0, 0, size.x, size.y}};
  }
  std::swap(drawn_, recorded_);
  recorded_.clear();
  drawnValid_ = true;
  return areas;
}

// Throws away whatever was recorded but not executed, so it belongs at the start of a frame.
void Painter::Clear(SDL_Color color) {
  recorded_.clear();
  clipped_ = false;
  DrawOp op;
  op.kind = DrawOp::Kind::Clear;
  op.color = color;
  Record(std::move(op));
}

void Painter::FillBox(const Placement& box, float radius, SDL_Color color) {
  // Written as !(x > 0) so that a NaN size is turned away too.
  if (color.a == 0 || !(box.width > 0.0f) || !(box.height > 0.0f)) return;
  const SDL_FPoint centre = ToTarget(box.cx, box.cy);
  const float w = box.width * scale_;
  const float h = box.height * scale_;
  const float r = std::isfinite(radius) ? std::max(0.0f, radius * scale_) : 0.0f;
  DrawOp op;
  op.color = color;
  if (!Upright(box.degrees)) {
    op.kind = DrawOp::Kind::TurnedBox;
    op.area = SDL_FRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    op.degrees = box.degrees;
    // No more than half the shorter side: a turned box of 40 by 20 gets a radius of 10 at most.
    op.cornerRadius = std::min(r, std::min(w, h) * 0.5f);
    Record(std::move(op));
    return;
  }
  // Upright boxes snap to whole pixels: what they cover is then exactly what is compared.
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
  // The edges are rounded, not the size, so boxes that share an edge still meet: 10.4 to 20.6
  // becomes 10 to 21, and a neighbour starting at 20.6 starts at 21. A sliver from 10.1 to 10.4
  // collapses and is dropped.
  const int x0 = Snap(centre.x - w * 0.5f);
  const int y0 = Snap(centre.y - h * 0.5f);
  const int x1 = Snap(centre.x + w * 0.5f);
  const int y1 = Snap(centre.y + h * 0.5f);
  if (x1 <= x0 || y1 <= y0) return;
  op.kind = DrawOp::Kind::Box;
  op.radius = std::min({Snap(r), (x1 - x0) / 2, (y1 - y0) / 2});
  op.rect = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  // Rounded boxes keep their full rectangle, since cutting it would pull the round corners into
  // view.
  if (op.radius == 0) {
    // Square boxes are clipped to the target, so one that only moves outside it changes nothing.
    const SDL_Point size = backend_->Size();
    const int cx0 = std::max(x0, 0);
    const int cy0 = std::max(y0, 0);
    const int cx1 = std::min(x1, size.x);
    const int cy1 = std::min(y1, size.y);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    op.rect = SDL_Rect{cx0, cy0, cx1 - cx0, cy1 - cy0};
  }
  Record(std::move(op));
}

void Painter::DrawSprite(std::string_view name, const Placement& box, SDL_Color tint) {
  if (tint.a == 0) return;
  const SDL_FPoint centre = ToTarget(box.cx, box.cy);
  DrawOp op;
  op.kind = DrawOp::Kind::Sprite;
  op.text = std::string(name);
  op.color = tint;
  op.area = SDL_FRect{centre.x - box.width * scale_ * 0.5f, centre.y - box.height * scale_ * 0.5f,
                      box.width * scale_, box.height * scale_};
  op.degrees = box.degrees;
  // The pivot counts from the area's top left corner, so a sprite of 100 by 40 turns about (50,
  // 20), its centre.
  op.pivot = SDL_FPoint{op.area.w * 0.5f, op.area.h * 0.5f};
  Record(std::move(op));
}

// Looks the paragraph up by font, size, width and text, and wraps it only on a miss. The reference
// points into layouts_, which a later call may clear, so the caller must be done with it before
// laying out another text.
const Painter::Layout& Painter::LayOut(std::string_view utf8, std::string_view font, int pixelSize, float width) {
  std::string key(font);
  key.append(1, '\x1f').append(std::to_string(pixelSize)).append(1, '\x1f').append(std::to_string(width));
  key.append(1, '\x1f').append(utf8);
  if (auto found = layouts_.find(key); found != layouts_.end()) return found->second;
  if (layouts_.size() >= kLayoutLimit) layouts_.clear();
  const auto measure = [&](std::string_view line) {
    return static_cast<float>(fonts_.Measure(line, font, pixelSize).first);
  };
  Layout layout;
  for (std::string& line : TextWrapper::Wrap(utf8, width, measure)) {
    // Kept with the line so that DrawText can align it in later frames without measuring again.
    const int lineWidth = fonts_.Measure(line, font, pixelSize).first;
    layout.lines.emplace_back(std::move(line), lineWidth);
  }
  return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

void Painter::DrawText(std::string_view utf8, const TextStyle& style, const Placement& box) {
  if (utf8.empty() || style.color.a == 0 || !(style.size > 0.0f)) return;
  // Set the glyphs at the target's own pixel size so scaled windows stay sharp.
  const float scaledSize = style.size * scale_;
  // 0.5 is the smallest size that rounds up to a whole pixel; NaN fails this test as well.
  if (!(scaledSize >= 0.5f)) return;
  // Fonts open at most 512 pixels high; larger text is set at that size.
  const int pixelSize = Snap(std::min(scaledSize, 512.0f));
  TTF_Font* ttf = fonts_.Get(style.font, pixelSize);
  if (!ttf) return;
  const float boxWidth = box.width * scale_;
  const float boxHeight = box.height * scale_;
  const bool wrap = style.wrap && boxWidth > 0.0f;
  const Layout& layout = LayOut(utf8, style.font, pixelSize, wrap ? boxWidth : 0.0f);
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(ttf));
  const float lineHeight = static_cast<float>(TTF_FontHeight(ttf));
  const float blockHeight = lineSkip * static_cast<float>(layout.lines.size());
  const SDL_FPoint centre = ToTarget(box.cx, box.cy);
  // Three lines with a skip of 20 make a block 60 high; in a box 100 high centred at 200 it starts
  // at 170, or at 150 for Top and 190 for Bottom.
  float top = centre.y - blockHeight * 0.5f;
  if (style.verticalAlign == TextVerticalAlign::Top) top = centre.y - boxHeight * 0.5f;
  if (style.verticalAlign == TextVerticalAlign::Bottom) top = centre.y + boxHeight * 0.5f - blockHeight;
  for (const auto& [line, width] : layout.lines) {
    // An empty line records nothing but still moves top down, which keeps blank lines in the text.
    if (!line.empty()) {
      float left = centre.x - static_cast<float>(width) * 0.5f;
      if (style.align == TextAlign::Left) left = centre.x - boxWidth * 0.5f;
      if (style.align == TextAlign::Right) left = centre.x + boxWidth * 0.5f - static_cast<float>(width);
      DrawOp op;
      op.kind = DrawOp::Kind::Text;
      op.text = line;
      op.font = std::string(style.font);
      op.pixelSize = pixelSize;
      op.color = style.color;
      // The glyph height is centred in the line skip: a height of 20 in a skip of 24 starts 2
      // pixels down.
      op.area = SDL_FRect{left, top + (lineSkip - lineHeight) * 0.5f, static_cast<float>(width), lineHeight};
      if (!Upright(box.degrees)) {
        // Turn about the box centre so rotated labels stay in their box.
        op.degrees = box.degrees;
        // The box centre as seen from this line's own corner: for a centre of (200, 100) and an
        // area at (150, 80) it is (50, 20). Every line turns about the same point, so the block
        // stays together.
        op.pivot = SDL_FPoint{centre.x - op.area.x, centre.y - op.area.y};
      }
      Record(std::move(op));
    }
    top += lineSkip;
  }
}

void Painter::DrawPolyline(const std::vector<SDL_FPoint>& points, PolylineStyle style) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.points.reserve(points.size());
  for (const SDL_FPoint& p : points) op.points.push_back(ToTarget(p.x, p.y));
  // style is a copy, so scaling the widths does not touch the caller's.
  style.startWidth *= scale_;
  style.endWidth *= scale_;
  op.line = style;
  Record(std::move(op));
}

// Rounds outwards so that partly covered edge pixels stay visible: 10.3 to 20.2 becomes 10 to 21.
// A negative size ends as an empty clip, and a second call records its own rectangle without
// intersecting it with the first.
void Painter::SetClip(float left, float top, float width, float height) {
  const SDL_FPoint topLeft = ToTarget(left, top);
  const SDL_FPoint bottomRight = ToTarget(left + width, top + height);
  const int x = Snap(std::floor(topLeft.x));
  const int y = Snap(std::floor(topLeft.y));
  DrawOp op;
  op.kind = DrawOp::Kind::Clip;
  op.rect = SDL_Rect{x, y, std::max(0, Snap(std::ceil(bottomRight.x)) - x), std::max(0, Snap(std::ceil(bottomRight.y)) - y)};
  clipped_ = true;
  Record(std::move(op));
}

// Undoes SetClip by recording a clip of the whole target, after which Record may again drop what a
// full-target box hides.
void Painter::ClearClip() {
  const SDL_Point size = backend_->Size();
  DrawOp op;
  op.kind = DrawOp::Kind::Clip;
  op.rect = SDL_Rect{0, 0, size.x, size.y};
  clipped_ = false;
  Record(std::move(op));
}

// Covers what the design canvas leaves free at the target's sides. If the canvas spans 100 to 980
// of a target 1080 wide and its full height, the bars are 0 to 100 and 980 to 1080, and the top
// and bottom ones have no height and are skipped.
void Painter::FillBars(SDL_Color color, int targetWidth, int targetHeight) {
  const SDL_FPoint topLeft = ToTarget(0.0f, 0.0f);
  const SDL_FPoint bottomRight = ToTarget(DesignCanvas::Width(), DesignCanvas::Height());
  const int left = Snap(topLeft.x);
  const int top = Snap(topLeft.y);
  const int right = Snap(bottomRight.x);
  const int bottom = Snap(bottomRight.y);
  const SDL_Rect bars[4] = {
      {0, 0, left, targetHeight},
      {right, 0, targetWidth - right, targetHeight},
      {0, 0, targetWidth, top},
      {0, bottom, targetWidth, targetHeight - bottom},
  };
  for (const SDL_Rect& bar : bars) {
    if (bar.w <= 0 || bar.h <= 0) continue;
    DrawOp op;
    op.kind = DrawOp::Kind::Box;
    op.rect = bar;
    op.color = color;
    Record(std::move(op));
  }
}

}  // namespace engine::raster
