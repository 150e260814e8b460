/*
 * Runs a draw list on a pixel canvas in two passes. The first notes where large opaque boxes will
 * land and at which position in the list; the second draws, and plain fills and box corners
 * consult those notes to skip pixels that a later box will cover. The notes hold for one list and
 * one area only, so they are rebuilt before drawing. Shapes and sprites are kept in a bitmap cache
 * under string keys, and are made or loaded only when the cache does not have them.
 */
#include "platform/raster/SoftwareDrawing.h"

#include "platform/base/Log.h"
#include "platform/raster/ShapeBitmaps.h"
#include "platform/raster/SpriteFile.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {
namespace {

// The longest side of a turned box's bitmap, in pixels.
constexpr float kLargestShape = 2048.0f;

// Opaque boxes smaller than this are not worth clipping what lies below them.
constexpr long long kOccluderArea = 64 * 64;

// Widened before multiplying, so that large sides do not overflow an int.
long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The parts of a outside b (up to four rectangles) appended to out.
void Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
  SDL_Rect overlap;
  if (!SDL_IntersectRect(&a, &b, &overlap)) {
    out.push_back(a);
    return;
  }
  // The top and bottom strips take the full width of a, the side ones only the overlap's height,
  // so the pieces never intersect. Taking a 4 x 4 square at 2, 2 from a 10 x 10 one at 0, 0 leaves
  // strips of 10 x 2 and 10 x 4 and sides of 2 x 4 and 4 x 4.
  const auto add = [&out](SDL_Rect r) {
    if (r.w > 0 && r.h > 0) out.push_back(r);
  };
  add(SDL_Rect{a.x, a.y, a.w, overlap.y - a.y});
  add(SDL_Rect{a.x, overlap.y + overlap.h, a.w, a.y + a.h - overlap.y - overlap.h});
  add(SDL_Rect{a.x, overlap.y, overlap.x - a.x, overlap.h});
  add(SDL_Rect{overlap.x + overlap.w, overlap.y, a.x + a.w - overlap.x - overlap.w, overlap.h});
}

// Four raw bytes, one per channel. Zeros survive, since std::string goes by length.
std::string ColorKey(SDL_Color c) {
  return {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b), static_cast<char>(c.a)};
}

}  // namespace

SoftwareDrawing::SoftwareDrawing(SDL_Surface* surface, TextBitmapCache& text, std::string spriteFolder)
    : canvas_(surface), text_(text), spriteFolder_(std::move(spriteFolder)) {}

void SoftwareDrawing::Run(const DrawList& list) { RunWithin(list, SDL_Rect{0, 0, canvas_.Width(), canvas_.Height()}); }

void SoftwareDrawing::RunWithin(const DrawList& list, SDL_Rect area) {
  const SDL_Rect whole{0, 0, canvas_.Width(), canvas_.Height()};
  SDL_Rect limit;
  if (!SDL_IntersectRect(&area, &whole, &limit)) return;
  // A clip that misses the limit becomes an empty rectangle. Both passes use this function, so
  // they agree on the clip in force at each operation.
  const auto within = [&limit](SDL_Rect clip) {
    SDL_Rect both;
    return SDL_IntersectRect(&clip, &limit, &both) ? both : SDL_Rect{limit.x, limit.y, 0, 0};
  };
  // Where large opaque boxes will cover for certain, within the clip they are drawn under.
  occluders_.clear();
  // The first pass follows the list's clips without drawing, because a box hides only what it will
  // really paint.
  SDL_Rect clip = limit;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    if (op.kind == DrawOp::Kind::Clip) clip = within(op.rect);
    // A translucent box lets what lies below show through, so it cannot hide anything.
    if (op.kind != DrawOp::Kind::Box || op.color.a != 255) continue;
    const int r = op.radius;
    // The corner squares are not fully covered, so a rounded box counts as two overlapping
    // rectangles that leave them out: 200 x 100 with radius 10 gives 200 x 80 and 180 x 100.
    for (const SDL_Rect inside : {SDL_Rect{op.rect.x, op.rect.y + r, op.rect.w, op.rect.h - 2 * r},
                                  SDL_Rect{op.rect.x + r, op.rect.y, op.rect.w - 2 * r, op.rect.h}}) {
      SDL_Rect covered;
      if (SDL_IntersectRect(&inside, &clip, &covered) && Area(covered) >= kOccluderArea) {
        occluders_.emplace_back(i, covered);
      }
      // With square corners the second rectangle would equal the first.
      if (r == 0) break;
    }
  }
  canvas_.SetClip(limit);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DrawOp& op = list[i];
    switch (op.kind) {
      // A clear is handled as a fill of the whole canvas, so it too skips what opaque boxes will
      // cover.
      case DrawOp::Kind::Clear: FillVisible(SDL_Rect{0, 0, canvas_.Width(), canvas_.Height()}, op.color, i); break;
      case DrawOp::Kind::Box: Box(op.rect, op.radius, op.color, i); break;
      case DrawOp::Kind::TurnedBox: TurnedBox(op.area, op.degrees, op.cornerRadius, op.color); break;
      case DrawOp::Kind::Text: Text(op); break;
      case DrawOp::Kind::Sprite: Sprite(op); break;
      case DrawOp::Kind::Line: Line(op); break;
      case DrawOp::Kind::Clip: canvas_.SetClip(within(op.rect)); break;
    }
  }
  // Leaves the canvas open to its full size, not at the list's last clip.
  canvas_.SetClip(whole);
}

// Errs towards drawing: a rectangle covered only by two occluders together is not reported as
// hidden.
bool SoftwareDrawing::Hidden(SDL_Rect rect, std::size_t index) const {
  return std::any_of(occluders_.begin(), occluders_.end(),
                     [&](const auto& occluder) { return occluder.first > index && Inside(rect, occluder.second); });
}

void SoftwareDrawing::FillVisible(SDL_Rect rect, SDL_Color color, std::size_t index) {
  std::vector<SDL_Rect> parts{rect};
  std::vector<SDL_Rect> next;
  for (const auto& [at, occluder] : occluders_) {
    // Earlier boxes lie underneath and hide nothing here. The operation's own entry is skipped as
    // well, or an opaque box would hide itself.
    if (at <= index) continue;
    next.clear();
    for (const SDL_Rect& part : parts) Subtract(part, occluder, next);
    std::swap(parts, next);
    if (parts.empty()) return;
  }
  for (const SDL_Rect& part : parts) canvas_.Fill(part, color);
}

void SoftwareDrawing::Box(SDL_Rect rect, int r, SDL_Color color, std::size_t index) {
  if (r <= 0) {
    FillVisible(rect, color, index);
    return;
  }
  // The box's size is not in the key, so boxes of any size share a disc if radius and colour
  // match.
  const std::string key = "disc\x1f" + std::to_string(r) + ColorKey(color);
  std::shared_ptr<const Bitmap> disc = shapes_.Find(key);
  if (!disc) {
    disc = ShapeBitmaps::Disc(r, color);
    shapes_.Put(key, disc);
  }
  // Corners are the disc's quarters; the cross between them is three plain fills.
  const int right = rect.x + rect.w - r;
  const int bottom = rect.y + rect.h - r;
  // sx and sy pick the disc's quarter, x and y its place on the canvas. For a 100 x 60 box at 0, 0
  // with r = 10, the last entry copies the quarter at 10, 10 to 90, 50.
  const struct {
    int sx, sy, x, y;
  } corners[4] = {{0, 0, rect.x, rect.y}, {r, 0, right, rect.y}, {0, r, rect.x, bottom}, {r, r, right, bottom}};
  for (const auto& corner : corners) {
    if (!Hidden(SDL_Rect{corner.x, corner.y, r, r}, index)) {
      canvas_.Blit(*disc, SDL_Rect{corner.sx, corner.sy, r, r}, corner.x, corner.y);
    }
  }
  // While r is at most half the shorter side, these bands and the corners do not overlap, so a
  // translucent box is blended once per pixel.
  FillVisible(SDL_Rect{rect.x + r, rect.y, rect.w - 2 * r, r}, color, index);
  FillVisible(SDL_Rect{rect.x, rect.y + r, rect.w, rect.h - 2 * r}, color, index);
  FillVisible(SDL_Rect{rect.x + r, bottom, rect.w - 2 * r, r}, color, index);
}

void SoftwareDrawing::TurnedBox(SDL_FRect area, float degrees, float radius, SDL_Color color) {
  // These values end up in integer sizes and in the key, and lround has no defined result for NaN
  // or infinity.
  if (!std::isfinite(area.w) || !std::isfinite(area.h) || !std::isfinite(radius)) return;
  // A turned box larger than any screen is made smaller and stretched: its edges stay smooth
  // (coverage comes from the target's pixels), only huge corners soften.
  const float shrink = std::min(1.0f, kLargestShape / std::max(area.w, area.h));
  // A 4096 x 1000 box shrinks by 0.5 to a 2048 x 500 bitmap; a very thin one keeps at least one
  // pixel.
  const int w = std::max(1, static_cast<int>(std::lround(area.w * shrink)));
  const int h = std::max(1, static_cast<int>(std::lround(area.h * shrink)));
  // The radius enters the key in quarter pixels, so 8.05 and 8.1 both give 32 and share the bitmap
  // made first.
  const std::string key = "box\x1f" + std::to_string(w) + "x" + std::to_string(h) + "r" +
                          std::to_string(std::lround(radius * shrink * 4.0f)) + ColorKey(color);
  std::shared_ptr<const Bitmap> box = shapes_.Find(key);
  if (!box) {
    box = ShapeBitmaps::RoundedBox(w, h, radius * shrink, color);
    shapes_.Put(key, box);
  }
  // The target is the unshrunk area, which stretches a reduced bitmap back to size.
  canvas_.BlitTransformed(*box, area, degrees, SDL_FPoint{area.w * 0.5f, area.h * 0.5f});
}

void SoftwareDrawing::Text(const DrawOp& op) {
  std::shared_ptr<const Bitmap> line = text_.Get(op.text, op.font, op.pixelSize, op.color);
  if (!line) return;
  if (op.degrees == 0.0f) {
    if (!std::isfinite(op.area.x) || !std::isfinite(op.area.y)) return;
    // The clamp brings the position well within int's range before the cast.
    canvas_.Blit(*line, SDL_Rect{0, 0, line->width, line->height},
                 static_cast<int>(std::lround(std::clamp(op.area.x, -1e7f, 1e7f))),
                 static_cast<int>(std::lround(std::clamp(op.area.y, -1e7f, 1e7f))));
    return;
  }
  // The size comes from the bitmap, not from the operation's area, so turned text is not scaled.
  canvas_.BlitTransformed(*line,
                          SDL_FRect{op.area.x, op.area.y, static_cast<float>(line->width),
                                    static_cast<float>(line->height)},
                          op.degrees, op.pivot);
}

// Two entries are cached: the plain sprite under its name and a copy for each tint, so a new tint
// needs no file read while the plain one is held. The result is never null; an empty bitmap stands
// for a sprite that could not be had.
std::shared_ptr<const Bitmap> SoftwareDrawing::SpriteBitmap(const std::string& name, SDL_Color tint) {
  const std::string key = "sprite\x1f" + name + ColorKey(tint);
  if (auto found = shapes_.Find(key)) return found;
  const std::string plainKey = "sprite\x1f" + name;
  std::shared_ptr<const Bitmap> plain = shapes_.Find(plainKey);
  if (!plain) {
    // The name becomes part of a path, so it is checked before any file is opened.
    if (SpriteFile::ValidName(name)) {
      const std::string path = spriteFolder_ + "/" + name + ".png";
      std::string error;
      SDL_Surface* surface = SpriteFile::Load(path, error);
      if (!surface) Log::Write("Sprite " + path + " does not load: " + error);
      plain = Bitmap::FromSurface(surface);
      if (surface) SDL_FreeSurface(surface);
    } else {
      Log::Write("Sprite name refused: " + name);
    }
    // A missing sprite is remembered as an empty bitmap, so it is looked for once.
    if (!plain) plain = std::make_shared<Bitmap>();
    shapes_.Put(plainKey, plain);
  }
  if (plain->pixels.empty()) return plain;
  auto tinted = std::make_shared<Bitmap>(plain->width, plain->height);
  tinted->pixels = plain->pixels;
  for (std::uint32_t& pixel : tinted->pixels) {
    // A rounded 8-bit product: 200 by 128 gives (25600 + 127) / 255 = 100.
    const auto mul = [](std::uint32_t c, Uint8 t) { return (c * t + 127) / 255; };
    const std::uint32_t a = mul(pixel >> 24, tint.a);
    // Pixels hold colour already multiplied by alpha, so each channel takes the tint's alpha as
    // well as its own factor. Without it, a faded sprite would keep its full brightness.
    pixel = a << 24 | mul(mul((pixel >> 16) & 0xFF, tint.r), tint.a) << 16 |
            mul(mul((pixel >> 8) & 0xFF, tint.g), tint.a) << 8 | mul(mul(pixel & 0xFF, tint.b), tint.a);
  }
  shapes_.Put(key, tinted);
  return tinted;
}

void SoftwareDrawing::Sprite(const DrawOp& op) {
  std::shared_ptr<const Bitmap> sprite = SpriteBitmap(op.text, op.color);
  // The sprite's place is still shown, as a square-cornered box in the tint colour.
  if (sprite->pixels.empty()) {
    TurnedBox(op.area, op.degrees, 0.0f, op.color);
    return;
  }
  canvas_.BlitTransformed(*sprite, op.area, op.degrees, op.pivot);
}

void SoftwareDrawing::Line(const DrawOp& op) {
  const PolylinePath path(op.points);
  // This must come before WidthAt and ColorAt: both read the path's last distance, which an empty
  // path does not have.
  if (!path.Drawable()) return;
  const PolylineStyle& style = op.line;
  segments_.clear();
  const std::vector<SDL_FPoint>& points = path.Points();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Segment segment;
    segment.a = points[i];
    segment.b = points[i + 1];
    // Neighbouring segments read the same point's width and colour, so they meet without a step.
    segment.radiusA = path.WidthAt(i, style) * 0.5f;
    segment.radiusB = path.WidthAt(i + 1, style) * 0.5f;
    segment.colorA = path.ColorAt(i, style);
    segment.colorB = path.ColorAt(i + 1, style);
    // Joins are round; the line's own ends are round only when it asks for caps.
    segment.roundA = i > 0 || style.capVertices > 0;
    // True while another segment follows. With three points, i = 0 gives 2 < 3, a join, and i = 1
    // gives 3 < 3, false, so that is the line's own end.
    segment.roundB = i + 2 < points.size() || style.capVertices > 0;
    segments_.push_back(segment);
  }
  // One shape, each pixel blended once: a translucent line shows no darker joins.
  canvas_.DrawSegments(segments_, lineMask_);
}

}  // namespace engine::raster
