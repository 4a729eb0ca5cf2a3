/*
 * Checks the two directions between window pixels and board cells against each other: CellUnder
 * takes a point to a cell, or to nothing outside the board, while MarkArea and CellCentre take a
 * cell back to its pixels. Hand-picked points fix the edges, then a walk over the whole board
 * shows that both sides agree.
 */
#include <gtest/gtest.h>

#include <optional>

#include "display/board_geometry.h"

namespace tumik {

namespace {

// Cell (c, r) covers the 25 x 25 pixels from (35 + 25 (c - 1), 35 + 25 (r - 1)).
TEST(BoardGeometry, PixelsToCellsByNamedCases) {
    struct Case {
        const char* name;
        Point point;
        std::optional<Cell> cell;
    };
    // 59 is 35 + 24, the last pixel of the first cell, and 409 is 35 + 15 * 25 - 1, so 410 is
    // already outside.
    const Case cases[] = {
        {"top-left pixel of a1", {35, 35}, Cell{1, 1}},
        {"bottom-right pixel of a1", {59, 59}, Cell{1, 1}},
        {"top-left pixel of b2", {60, 60}, Cell{2, 2}},
        {"column and row apart", {35 + 25 * 6 + 3, 35 + 25 * 2 + 20}, Cell{7, 3}},
        {"bottom-right pixel of o15", {409, 409}, Cell{15, 15}},
        {"left of the board", {34, 200}, std::nullopt},
        {"above the board", {200, 34}, std::nullopt},
        {"the outline right of column o", {410, 200}, std::nullopt},
        {"the outline below row 15", {200, 410}, std::nullopt},
        {"far away", {-500, 9000}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CellUnder(c.point), c.cell) << c.name;
}

TEST(BoardGeometry, EveryCellsSquareHoldsItsPixelsOnly) {
    for (int y = 1; y <= Position::Size; ++y)
        for (int x = 1; x <= Position::Size; ++x) {
            const Cell cell{x, y};
            const Rect area = MarkArea(cell);
            ASSERT_EQ(area.left, 35 + 25 * (x - 1));
            ASSERT_EQ(area.top, 35 + 25 * (y - 1));
            ASSERT_EQ(area.right - area.left, 25);
            ASSERT_EQ(area.bottom - area.top, 25);
            // Right and bottom lie one past the square, so the last pixel inside is at right - 1
            // and bottom - 1.
            for (const Point corner : {Point{area.left, area.top}, Point{area.right - 1, area.bottom - 1}})
                ASSERT_EQ(CellUnder(corner), cell) << x << "," << y;
            // The mark's centre lies inside its square.
            ASSERT_EQ(CellUnder(Point{CellCentre(x), CellCentre(y)}), cell);
        }
}

}  // namespace

}  // namespace tumik
