/*
 * Turns a scene tree into painter calls in two passes. The first walks the tree and flattens it
 * into a list of draw items, each with the clip and opacity it inherited, so that list order is
 * paint order. The second goes through the list, changes the painter's clip only where an item's
 * clip differs from the one before, and hands each item to the function for its kind. Record stops
 * there; Draw also has the painter execute what was recorded.
 */
#include "platform/raster/SceneRenderer.h"

#include "platform/core/Camera.h"
#include "platform/core/ScreenRect.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineRenderer.h"
#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {
namespace {

struct DrawItem {
  // Compared only among the lines of one CollectSorted call; items drawn in place carry 0.
  int order;
  const SceneObject* object;
  const Image* image;  // exactly one of image, line and text is set
  const LineRenderer* line;
  const Text* text;
  const SceneObject* clip;  // the nearest ancestor that clips what it holds, or null
  float opacity;            // the product of the opacities from the root down to the object
};

Color Faded(Color color, float opacity) { return Color(color.r, color.g, color.b, color.a * opacity); }

Uint8 Channel(float value) {
  // A NaN would come through clamp unchanged, and lround has no defined result for it. Infinity
  // gives 0 here too, not 255.
  if (!std::isfinite(value)) return 0;
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Where the object's rectangle stands on the design canvas.
Placement PlacementOf(const SceneObject& object) {
  const ScreenRect rect = ScreenRect::Of(object);
  return Placement{rect.centreX, rect.centreY, rect.width, rect.height, rect.degreesClockwise};
}

void DrawImage(const SceneObject& object, const Image& image, float opacity, Painter& painter) {
  const Placement box = PlacementOf(object);
  const SDL_Color color = SceneRenderer::ToSdl(Faded(image.GetColor(), opacity));
  // A sprite takes precedence: shape and corner radius count only for an image without one.
  if (!image.Sprite().empty()) {
    painter.DrawSprite(image.Sprite(), box, color);
    return;
  }
  float radius = 0.0f;
  if (image.Shape() == ImageShape::RoundedRectangle) {
    const Vector3 scale = object.LossyScale();
    // The smaller scale keeps the corners circular when the object is stretched: a radius of 10
    // under a scale of 2 by 3 becomes 20.
    radius = image.CornerRadius() * std::min(std::fabs(scale.x), std::fabs(scale.y));
  }
  painter.FillBox(box, radius, color);
}

void DrawLine(const SceneObject& object, const LineRenderer& line, float opacity, Painter& painter) {
  std::vector<SDL_FPoint> points;
  points.reserve(line.Positions().size());
  for (const Vector3& position : line.Positions()) {
    const Vector3 world = line.UseWorldSpace() ? position : object.TransformPoint(position);
    const Vector3 screen = Camera::Main().WorldToScreen(world);
    points.push_back(SDL_FPoint{screen.x, screen.y});
  }
  PolylineStyle style;
  // Widths are in the object's own units, so a line under a scaled container scales with it.
  const Vector3 scale = object.LossyScale();
  // A line has one width for all directions, so the larger scale is taken: width 2 with multiplier
  // 1.5 under a scale of 2 by 1 gives 6.
  const float widthScale = std::max(std::fabs(scale.x), std::fabs(scale.y)) * line.WidthMultiplier();
  style.startWidth = line.StartWidth() * widthScale;
  style.endWidth = line.EndWidth() * widthScale;
  // Opacity is folded into the tint's alpha once and so reaches both the start and the end colour.
  const Color tint = Faded(line.MaterialColor(), opacity);
  const auto tinted = [&tint](Color c) { return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a); };
  style.startColor = SceneRenderer::ToSdl(tinted(line.StartColor()));
  style.endColor = SceneRenderer::ToSdl(tinted(line.EndColor()));
  style.cornerVertices = line.CornerVertices();
  style.capVertices = line.CapVertices();
  painter.DrawPolyline(points, style);
}

void DrawLabel(const SceneObject& object, const Text& text, float opacity, Painter& painter) {
  // Relies on the values running left, centre, right within each row: 5 gives 5 % 3 = 2, right,
  // and 5 / 3 = 1, middle.
  const int alignment = static_cast<int>(text.Alignment());  // rows of three: upper, middle, lower
  TextStyle style;
  style.font = text.Font();
  // The font size is in the object's units, like its rectangle.
  style.size = text.FontSize() * std::fabs(object.LossyScale().y);
  style.color = SceneRenderer::ToSdl(Faded(text.GetColor(), opacity));
  style.align = alignment % 3 == 0 ? TextAlign::Left : alignment % 3 == 1 ? TextAlign::Center : TextAlign::Right;
  style.verticalAlign = alignment / 3 == 0   ? TextVerticalAlign::Top
                        : alignment / 3 == 1 ? TextVerticalAlign::Middle
                                             : TextVerticalAlign::Bottom;
  style.wrap = text.WrapLines();
  painter.DrawText(text.GetText(), style, PlacementOf(object));
}

// Accepts null, so callers can pass the result of a dynamic_cast straight in.
bool Drawn(const Component* component) {
  return component && !component->IsDestroyed() && component->Enabled();
}

// Lines on the given sibling objects whose sorting order is below 0 (behind) or above 0 (over),
// lowest order first: drawn before or after all those siblings, within what their parent draws.
void CollectSorted(const std::vector<const SceneObject*>& siblings, bool behind, const SceneObject* clip,
                   float opacity, std::vector<DrawItem>& items) {
  std::vector<DrawItem> lines;
  for (const SceneObject* object : siblings) {
    // Lines gathered here bypass CollectObject's own test for inactive objects, so it is repeated.
    if (!object->ActiveInHierarchy()) continue;
    for (int i = 0; i < object->ComponentCount(); ++i) {
      auto* line = dynamic_cast<const LineRenderer*>(object->ComponentAt(i));
      if (!Drawn(line)) continue;
      // Order 0 passes neither test. Those lines are left to CollectObject, so no line is
      // collected twice.
      if (behind ? line->SortingOrder() < 0 : line->SortingOrder() > 0) {
        // The opacity passed in is still the parent's, so the object's own is multiplied in here,
        // as CollectObject does for its items.
        lines.push_back({line->SortingOrder(), object, nullptr, line, nullptr, clip, opacity * object->Opacity()});
      }
    }
  }
  // Stable, so lines of equal order keep the order of their siblings and components.
  std::stable_sort(lines.begin(), lines.end(), [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });
  items.insert(items.end(), lines.begin(), lines.end());
}

// Declared ahead because this and CollectSiblings call each other, going one level down the tree
// each time.
void CollectObject(const SceneObject& object, const SceneObject* clip, float opacity, std::vector<DrawItem>& items);

// `opacity` is what the siblings' parent passes down.
void CollectSiblings(const std::vector<const SceneObject*>& siblings, const SceneObject* clip, float opacity,
                     std::vector<DrawItem>& items) {
  // With siblings A and B, where B holds a line of order -1, the list gets B's line, then A with
  // its whole subtree, then the rest of B with its subtree.
  CollectSorted(siblings, true, clip, opacity, items);
  for (const SceneObject* sibling : siblings) CollectObject(*sibling, clip, opacity, items);
  CollectSorted(siblings, false, clip, opacity, items);
}

// Depth first, parents before children; lines of order 0 in place.
void CollectObject(const SceneObject& object, const SceneObject* clip, float inherited, std::vector<DrawItem>& items) {
  // Ends the walk for the whole subtree, not just for this object.
  if (!object.ActiveInHierarchy()) return;
  const float opacity = inherited * object.Opacity();
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Component* component = object.ComponentAt(i);
    if (!Drawn(component)) continue;
    if (auto* image = dynamic_cast<const Image*>(component)) {
      items.push_back({0, &object, image, nullptr, nullptr, clip, opacity});
    } else if (auto* text = dynamic_cast<const Text*>(component)) {
      items.push_back({0, &object, nullptr, nullptr, text, clip, opacity});
    } else if (auto* line = dynamic_cast<const LineRenderer*>(component); line && line->SortingOrder() == 0) {
      items.push_back({0, &object, nullptr, line, nullptr, clip, opacity});
    }
  }
  // The object's own items above keep the clip it was given; a clip of its own applies only from
  // its children down.
  std::vector<const SceneObject*> children;
  children.reserve(static_cast<size_t>(object.ChildCount()));
  for (int i = 0; i < object.ChildCount(); ++i) children.push_back(object.ChildAt(i));
  // Nested clipping objects: the innermost one wins (menus never nest scroll views).
  CollectSiblings(children, object.ClipsChildren() ? &object : clip, opacity, items);
}

}  // namespace

SDL_Color SceneRenderer::ToSdl(Color color) {
  return SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void SceneRenderer::Draw(World& world, Painter& painter) {
  Record(world, painter);
  painter.Execute();
}

void SceneRenderer::Record(World& world, Painter& painter) {
  painter.Clear(kBackground);
  std::vector<DrawItem> items;
  std::vector<const SceneObject*> roots;
  for (int i = 0; i < world.RootCount(); ++i) roots.push_back(world.RootAt(i));
  // The roots count as siblings under an unclipped, fully opaque parent, so sorting orders work
  // among them too.
  CollectSiblings(roots, nullptr, 1.0f, items);
  // Remembers the clip last sent, so a run of items under the same clipping object sets it once.
  // Null stands for no clip.
  const SceneObject* clip = nullptr;
  for (const DrawItem& item : items) {
    if (item.clip != clip) {
      clip = item.clip;
      if (clip == nullptr) {
        painter.ClearClip();
      } else {
        const ScreenRect rect = ScreenRect::Of(*clip);
        painter.SetClip(rect.Left(), rect.Top(), rect.width, rect.height);
      }
    }
    if (item.image) DrawImage(*item.object, *item.image, item.opacity, painter);
    if (item.line) DrawLine(*item.object, *item.line, item.opacity, painter);
    if (item.text) DrawLabel(*item.object, *item.text, item.opacity, painter);
  }
  // Without this, a list ending on a clipped item would leave its clip in force.
  if (clip != nullptr) painter.ClearClip();
}

}  // namespace engine::raster
