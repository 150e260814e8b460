#pragma once
// A grid: places the active children of its object in cells of one size, row by row from the
// top left, `spacing` apart, with a fixed number of columns or as many as fit the rectangle's
// width; the block of cells sits left, centred or right. Each child takes the cell's size.
// Arranges before the first frame and on every frame after; Arrange() does it at once.

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/widgets/LayoutAlignment.h"
#include "platform/widgets/LayoutPadding.h"

namespace engine {

class GridLayout : public ComponentOf<GridLayout> {
 public:
  GridLayout() = default;

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  const LayoutPadding& Padding() const { return padding_; }
  void SetPadding(LayoutPadding padding) { padding_ = padding; }
  LayoutAlignment Alignment() const { return alignment_; }
  void SetAlignment(LayoutAlignment alignment) { alignment_ = alignment; }
  // Columns per row; 0 fits as many as the width holds (at least one).
  int Columns() const { return columns_; }
  void SetColumns(int columns) { columns_ = columns > 0 ? columns : 0; }

  // Columns a row has now, given the rectangle's width.
  int EffectiveColumns() const;
  // Places the children now.
  void Arrange();

  void Start() override { Arrange(); }
  void Update() override { Arrange(); }

 private:
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_;
  LayoutPadding padding_;
  LayoutAlignment alignment_ = LayoutAlignment::UpperLeft;
  int columns_ = 0;
};

}  // namespace engine
