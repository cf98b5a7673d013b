#pragma once

#include "platform/world/component.h"

namespace gp {

/// Keeps its active children in equal cells, row by row from the upper left.
class GridLayout : public Component {
public:
    /// What `fixedCount` counts. Flexible takes as many columns as fit.
    enum class Constraint { Flexible, Columns, Rows };

    static void Describe(Schema<GridLayout>& schema);

    /// Runs by itself late in every frame; call it to read the children's places sooner.
    void Arrange();

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int fixedCount = 1;

private:
    void LateUpdate() override { Arrange(); }
    int ColumnsFor(int cells) const;

    /// Where the block of cells sits in the rectangle: (0, 1) is the upper left.
    Vec2 align{0, 1};
    /// A last row that is not full follows `align` too, instead of starting at the left.
    bool alignLastRow = false;
    /// The rectangle grows with the cells: in width when the rows are fixed, else in height.
    bool fitContent = false;
};

}  // namespace gp
