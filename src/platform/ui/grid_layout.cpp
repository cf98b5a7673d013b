/*
 * Places the active children of an object in a grid by setting their anchors, size and position.
 * Arrange counts them, gets the column count from ColumnsFor, may resize its own rectangle, and
 * then walks the children in order.
 */
#include "platform/ui/grid_layout.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Enum("constraint", &GridLayout::constraint, {"flexible", "columns", "rows"})
        .Field("fixedCount", &GridLayout::fixedCount)
        .Field("align", &GridLayout::align)
        .Field("alignLastRow", &GridLayout::alignLastRow)
        .Field("fitContent", &GridLayout::fitContent);
}

void GridLayout::Arrange() {
    const Objects& children = Object().Children();
    const auto cells =
        static_cast<int>(std::ranges::count_if(children, [](const auto& child) { return child->IsActiveSelf(); }));
    // An empty grid keeps its size; the clamp below also needs an upper bound of at least 1.
    if (cells == 0) return;
    const int columns = std::clamp(ColumnsFor(cells), 1, cells);
    const Vec2 pitch = cellSize + spacing;
    // The row count rounds up, and the spacing after the last cell is taken off: 7 cells in 3
    // columns make 3 rows.
    const Vec2 block = Vec2{columns, (cells + columns - 1) / columns} * pitch - spacing;
    if (fitContent) {
        Rect().Size(constraint == Constraint::Rows ? Vec2{block.x, Rect().Height()} : Vec2{Rect().Width(), block.y});
    }

    // Needs the size as fitted above. Rows run downwards from the top one, which starts a cell's
    // height below the top of the block.
    const Vec2 firstCell = (Rect().Size() - block) * align + Vec2{0, block.y - cellSize.y};
    int index = 0;
    for (const Ref<SceneObject>& child : children) {
        if (!child->IsActiveSelf()) continue;
        const auto [row, column] = std::div(index++, columns);
        // Zero for full rows. With 7 cells in 3 columns the last row lacks 2, so an `align.x` of
        // 0.5 moves it one cell right.
        const int emptyCells = alignLastRow ? std::max(0, (row + 1) * columns - cells) : 0;
        const Vec2 cell{static_cast<float>(column) + static_cast<float>(emptyCells) * align.x, -row};
        Rectangle& rect = child->Rect();
        rect.Anchors(Vec2{0}, Vec2{0});
        rect.ExtraSize(cellSize);
        rect.AnchoredPosition(firstCell + cell * pitch + cellSize * rect.Pivot());
    }
}

int GridLayout::ColumnsFor(int cells) const {
    const int fixed = std::clamp(fixedCount, 1, cells);
    if (constraint == Constraint::Columns) return fixed;
    if (constraint == Constraint::Rows) return (cells + fixed - 1) / fixed;
    constexpr float kRounding = 0.01f;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 units
    // hold 3 cells of 100 with 10 between.
    return FloorToInt((Rect().Width() + spacing.x + kRounding) / (cellSize.x + spacing.x));
}

}  // namespace gp
