#pragma once
// A polyline with a width and a colour that run from its start to its end, rounded corners and
// caps made of the given numbers of vertices. Data only: the renderer draws it. Positions are
// world points when world-space is on, else local to the object.

#include <string>
#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"

namespace engine {

enum class LineAlignment {
  View,        // the strip faces the camera
  TransformZ,  // the strip lies in the object's own plane
};

enum class LineTextureMode {
  Stretch,  // the material is stretched once along the whole line
  Tile,     // the material repeats along the line
};

class LineRenderer : public ComponentOf<LineRenderer> {
 public:
  LineRenderer() = default;

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with zero points or drops the tail; negative counts as 0.
  void SetPositionCount(int count);
  // Point `index`; out of range is ignored (read: the zero vector).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // Replaces every point (and the count).
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& Positions() const { return positions_; }

  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  Color StartColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color EndColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }
  int CornerVertices() const { return cornerVertices_; }
  void SetCornerVertices(int count) { cornerVertices_ = count > 0 ? count : 0; }
  int CapVertices() const { return capVertices_; }
  void SetCapVertices(int count) { capVertices_ = count > 0 ? count : 0; }
  LineAlignment Alignment() const { return alignment_; }
  void SetAlignment(LineAlignment alignment) { alignment_ = alignment; }
  LineTextureMode TextureMode() const { return textureMode_; }
  void SetTextureMode(LineTextureMode mode) { textureMode_ = mode; }
  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }
  // Material asset name; empty draws plain colour.
  const std::string& Material() const { return material_; }
  void SetMaterial(std::string material) { material_ = std::move(material); }
  // Lower orders are drawn first, so -1 lies behind objects of order 0.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Scales both widths, so the width ratio stays what the line asks for while the scene picks the size.
  float WidthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier > 0.0f ? multiplier : 0.0f; }
  // The material's own tint, multiplied into the start and end colours when drawn.
  Color MaterialColor() const { return materialColor_; }
  void SetMaterialColor(Color color) { materialColor_ = color; }

  // Width and colour at fraction f in [0, 1] along the line (by point index, as drawn).
  float WidthAt(float f) const;
  Color ColorAt(float f) const;

  bool IsRaycastTarget() const override { return false; }

 private:
  std::vector<Vector3> positions_;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  int cornerVertices_ = 0;
  int capVertices_ = 0;
  LineAlignment alignment_ = LineAlignment::View;
  LineTextureMode textureMode_ = LineTextureMode::Stretch;
  bool useWorldSpace_ = true;
  std::string material_;
  int sortingOrder_ = 0;
  float widthMultiplier_ = 1.0f;
  Color materialColor_ = Color::White();
};

}  // namespace engine
