#pragma once
// Cursor moves over a grid laid out row by row, `perRow` cells a row, `rows` rows: left and right
// wrap within the row, up and down from one end row to the other. Targets may land on an empty
// cell of the last row; the screens decide what that means. A grid of no width or no rows has no
// moves (nullopt), so nothing is ever taken modulo 0.
#include <optional>

namespace arvex {

struct GridCursor {
    int index = 0;
    int perRow = 0;
    int rows = 0;

    // count / perRow, plus one for a part row; 0 without a width.
    static int RowsFor(int count, int perRow);

    std::optional<int> Left() const;
    std::optional<int> Right() const;
    std::optional<int> Up() const;
    std::optional<int> Down() const;
};

}  // namespace arvex
