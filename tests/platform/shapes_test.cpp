#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "ink.h"
#include "platform/surface.h"

namespace tumik {

namespace {

constexpr std::uint32_t Red = Rgb(255, 0, 0), Green = Rgb(0, 255, 0), White = Rgb(255, 255, 255);

TEST(Surface, PixelsAreBgrAndOutsideReadsBlack) {
    Surface s(4, 3);
    s.SetPixel(1, 2, Rgb(10, 20, 30));
    EXPECT_EQ(s.GetPixel(1, 2), 0x001E140Au);
    // Cairo keeps red in the high byte of its native word.
    EXPECT_EQ(s.Row(2)[1] & 0xFFFFFFu, 0x000A141Eu);
    s.SetPixel(4, 0, Red);
    s.SetPixel(-1, 0, Red);
    EXPECT_EQ(s.GetPixel(4, 0), 0u);
    EXPECT_EQ(s.GetPixel(0, -1), 0u);
    EXPECT_EQ(FindInk(s).count, 1);
}

struct BoxCase {
    int x1, y1, x2, y2, width;
    bool solid;
};

class BoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxTest, CoversItsBoxWithTheOutlineInside) {
    const BoxCase c = GetParam();
    Surface s(60, 60);
    s.foreColor = Red;
    s.fillColor = Green;
    s.fillStyle = c.solid ? FillSolid : FillTransparent;
    s.drawWidth = c.width;
    DrawBox(s, c.x1, c.y1, c.x2, c.y2);
    const InkBox ink = FindInk(s);
    EXPECT_EQ(ink.left, c.x1);
    EXPECT_EQ(ink.top, c.y1);
    EXPECT_EQ(ink.right, c.x2 - 1);
    EXPECT_EQ(ink.bottom, c.y2 - 1);
    const int midY = (c.y1 + c.y2) / 2;
    EXPECT_EQ(s.GetPixel(c.x1 + c.width - 1, midY), Red);
    EXPECT_EQ(s.GetPixel(c.x1 + c.width, midY), c.solid ? Green : 0u);
    EXPECT_EQ(s.GetPixel(c.x2 - c.width, midY), Red);
    EXPECT_EQ(s.GetPixel(c.x2 - c.width - 1, midY), c.solid ? Green : 0u);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxTest,
                         testing::Values(BoxCase{5, 7, 25, 30, 1, false}, BoxCase{5, 7, 25, 30, 1, true},
                                         BoxCase{10, 10, 40, 35, 3, true}, BoxCase{2, 3, 50, 20, 4, false}));

TEST(Shapes, BoxBeyondTheSurfaceIsClipped) {
    Surface s(30, 20);
    s.foreColor = Red;
    s.fillColor = Green;
    s.fillStyle = FillSolid;
    s.drawWidth = 10;
    DrawBox(s, 0, 0, 63, 45);
    EXPECT_EQ(s.GetPixel(9, 15), Red);
    EXPECT_EQ(s.GetPixel(10, 15), Green);
    EXPECT_EQ(s.GetPixel(29, 19), Green);
}

struct LineCase {
    int x1, y1, x2, y2;
};

class ThinLineTest : public testing::TestWithParam<LineCase> {};

// A one-pixel line steps one pixel per step along its longer axis and stops short of its end.
TEST_P(ThinLineTest, DrawsFromTheStartUpToButNotTheEnd) {
    const LineCase c = GetParam();
    Surface s(40, 40);
    s.foreColor = White;
    DrawLine(s, c.x1, c.y1, c.x2, c.y2);
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(FindInk(s).count, steps);
    EXPECT_EQ(s.GetPixel(c.x1, c.y1), steps ? White : 0u);
    EXPECT_EQ(s.GetPixel(c.x2, c.y2), 0u);
    for (int i = 0; i < steps; ++i) {
        // Each pixel sits at most half a pixel off the ideal line.
        const double x = c.x1 + double(c.x2 - c.x1) * i / steps, y = c.y1 + double(c.y2 - c.y1) * i / steps;
        const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
        const bool near = s.GetPixel(px, py) == White || s.GetPixel(px + (c.x2 > c.x1 ? 1 : -1), py) == White ||
                          s.GetPixel(px, py + (c.y2 > c.y1 ? 1 : -1)) == White;
        EXPECT_TRUE(near) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ThinLineTest,
                         testing::Values(LineCase{10, 5, 20, 5}, LineCase{5, 30, 5, 10}, LineCase{0, 0, 6, 6},
                                         LineCase{30, 2, 3, 11}, LineCase{7, 7, 7, 7}));

TEST(Shapes, WideLineIsCentredAndRoundCapped) {
    Surface s(60, 40);
    s.foreColor = White;
    s.drawWidth = 3;
    DrawLine(s, 10, 20, 30, 20);
    const InkBox ink = FindInk(s);
    EXPECT_EQ(ink.top, 19);
    EXPECT_EQ(ink.bottom, 21);
    // The caps reach past both ends by the same amount.
    EXPECT_EQ(10 - ink.left, ink.right - 30);
    EXPECT_LE(10 - ink.left, 1);
    for (int y = 19; y <= 21; ++y) EXPECT_EQ(s.GetPixel(20, y), White);
}

// Wide pens cover the pixels whose centres lie within half the pen of the segment; odd
// pens run through pixel centres, even ones along pixel corners.
TEST(Shapes, WideLinesCoverThePixelsWithinHalfThePen) {
    struct Case {
        int x1, y1, x2, y2, width;
    };
    const Case cases[] = {{10, 10, 30, 30, 3}, {30, 10, 10, 30, 3}, {5, 40, 44, 3, 4}, {20, 5, 23, 45, 5}, {40, 20, 0, 22, 2}};
    for (const Case& c : cases) {
        Surface s(50, 50);
        s.foreColor = White;
        s.drawWidth = c.width;
        DrawLine(s, c.x1, c.y1, c.x2, c.y2);
        const double o = c.width % 2 ? 0.5 : 0.0, r = c.width / 2.0;
        const double ax = c.x1 + o, ay = c.y1 + o, dx = c.x2 - c.x1, dy = c.y2 - c.y1;
        int wrong = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                const double px = x + 0.5 - ax, py = y + 0.5 - ay;
                const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                const double ex = px - t * dx, ey = py - t * dy;
                wrong += (ex * ex + ey * ey <= r * r) != (s.GetPixel(x, y) == White);
            }
        EXPECT_EQ(wrong, 0) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " width " << c.width;
    }
}

TEST(Shapes, CircleReachesExactlyItsRadius) {
    for (int width : {1, 3}) {
        for (bool solid : {false, true}) {
            Surface s(80, 80);
            s.foreColor = Red;
            s.fillColor = Green;
            s.fillStyle = solid ? FillSolid : FillTransparent;
            s.drawWidth = width;
            DrawCircle(s, 40, 35, 10);
            const InkBox ink = FindInk(s);
            EXPECT_EQ(ink.left, 30) << width;
            EXPECT_EQ(ink.right, 50) << width;
            EXPECT_EQ(ink.top, 25) << width;
            EXPECT_EQ(ink.bottom, 45) << width;
            EXPECT_EQ(s.GetPixel(40, 35), solid ? Green : 0u);
            EXPECT_EQ(s.GetPixel(40, 25), Red);
            EXPECT_EQ(s.GetPixel(50, 35), Red);
        }
    }
}

TEST(Shapes, EllipseFitsItsBoxWithoutTheRightAndBottomEdges) {
    Surface s(80, 80);
    s.foreColor = Red;
    s.drawWidth = 4;
    DrawEllipse(s, 10, 20, 51, 40);
    const InkBox ink = FindInk(s);
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.right, 50);
    EXPECT_EQ(ink.top, 20);
    EXPECT_EQ(ink.bottom, 39);
    EXPECT_EQ(s.GetPixel(30, 30), 0u);
}

// Counts ink in the four quadrants around pixel (cx, cy), leaving out a band along the axes.
std::array<int, 4> Quadrants(const Surface& s, int cx, int cy) {
    return {FindInk(s, cx + 3, 0, INT_MAX, cy - 2).count,   // upper right
            FindInk(s, 0, 0, cx - 2, cy - 2).count,         // upper left
            FindInk(s, 0, cy + 3, cx - 2).count,            // lower left
            FindInk(s, cx + 3, cy + 3).count};              // lower right
}

TEST(Shapes, ArcsRunCounterclockwiseOnScreen) {
    struct Case {
        int xs, ys, xe, ye;
        std::array<bool, 4> inked;   // upper right, upper left, lower left, lower right
    };
    // The box (0, 0)-(41, 41) has its centre on pixel (20, 20), the box (0, 0)-(41, 31) on (20, 15).
    const Case cases[] = {
        {40, 20, 20, 0, {true, false, false, false}},   // right to top: the upper right quarter
        {20, 0, 40, 20, {false, true, true, true}},     // top to right: the other three
        {0, 20, 40, 20, {false, false, true, true}},    // left to right: the lower half
        {30, 5, 30, 5, {true, true, true, true}},       // the same point twice: all of it
    };
    for (const int bottom : {41, 31}) {
        const int cy = (bottom - 1) / 2;
        for (const Case& c : cases) {
            Surface s(41, 41);
            const int ys = c.ys == 20 ? cy : c.ys, ye = c.ye == 20 ? cy : c.ye;
            DrawArcPen(s, 3, White, 0, 0, 41, bottom, c.xs, ys, c.xe, ye);
            const auto q = Quadrants(s, 20, cy);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(q[i] > 0, c.inked[i]) << "box bottom " << bottom << ", arc (" << c.xs << "," << ys << ")-("
                                                << c.xe << "," << ye << ") quadrant " << i;
        }
    }
}

TEST(Shapes, ArcPenIsTheGivenWidthAndColour) {
    Surface s(51, 51);
    DrawArcPen(s, 3, Red, 5, 5, 46, 46, 9, 9, 9, 9);
    // Across the top of the circle the pen is three pixels deep, centred on the box's edge row.
    int deep = 0;
    for (int y = 0; y < 15; ++y) deep += s.GetPixel(25, y) == Red;
    EXPECT_EQ(deep, 3);
    EXPECT_EQ(s.GetPixel(25, 5), Red);
    EXPECT_EQ(s.GetPixel(25, 25), 0u);
}

}  // namespace

}  // namespace tumik
