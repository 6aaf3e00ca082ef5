/*
 * Computes cursor targets by splitting the index into column and row, stepping one of them modulo
 * its length and joining them again.
 */
#include "screens/GridCursor.h"

namespace arvex {

int GridCursor::RowsFor(int count, int perRow) {
    if (perRow <= 0 || count <= 0) return 0;
    return count / perRow + (count % perRow != 0 ? 1 : 0);
}

std::optional<int> GridCursor::Left() const {
    if (perRow <= 0) return std::nullopt;
    const int column = index % perRow;
    // perRow is added before 1 is taken off, so column 0 gives no negative remainder: index 4 with
    // perRow 4 goes to 4 - 0 + 3 = 7.
    return index - column + (perRow + column - 1) % perRow;
}

std::optional<int> GridCursor::Right() const {
    if (perRow <= 0) return std::nullopt;
    const int column = index % perRow;
    return index - column + (column + 1) % perRow;
}

std::optional<int> GridCursor::Up() const {
    if (perRow <= 0 || rows <= 0) return std::nullopt;
    const int column = index % perRow;
    const int row = index / perRow;
    // Row 0 of 3 gives (3 + 0 - 1) % 3 = 2, the last row.
    return column + perRow * ((rows + row - 1) % rows);
}

std::optional<int> GridCursor::Down() const {
    if (perRow <= 0 || rows <= 0) return std::nullopt;
    const int column = index % perRow;
    const int row = index / perRow;
    return column + perRow * ((row + 1) % rows);
}

}  // namespace arvex
