#include <gtest/gtest.h>

#include <cstdlib>

#include "ink.h"
#include "platform/surface.h"

namespace tumik {

namespace {

constexpr std::uint32_t White = Rgb(255, 255, 255);
constexpr std::uint32_t CentredLine = 0x121;   // centre, single line, no clipping

TextFont MakeFont(const char* name, int points, bool bold = false, bool italic = false) {
    TextFont f;
    f.name = name;
    f.size = static_cast<std::int16_t>(points);
    f.bold = bold;
    f.italic = italic;
    return f;
}

TEST(Text, TopLeftCornerIsTheGivenPoint) {
    for (const char* name : {"Arial", "Times New Roman", "Courier", "Bookman Old style"}) {
        Surface s(120, 60);
        s.foreColor = White;
        s.font = MakeFont(name, 10);
        DrawText(s, 20, 10, "H");
        const InkBox ink = FindInk(s);
        ASSERT_FALSE(ink.empty()) << name;
        EXPECT_GE(ink.left, 20) << name;
        EXPECT_LE(ink.left, 24) << name;
        EXPECT_GE(ink.top, 10) << name;
        // 10 points are 13 pixels: the capital sits within the first line of that height.
        EXPECT_LE(ink.bottom, 10 + 14) << name;
        EXPECT_GE(ink.bottom - ink.top, 6) << name;
    }
}

TEST(Text, SizeInPointsScalesTheInk) {
    auto height = [](int points) {
        Surface s(200, 100);
        s.foreColor = White;
        s.font = MakeFont("Arial", points);
        DrawText(s, 5, 5, "H");
        const InkBox ink = FindInk(s);
        return ink.bottom - ink.top + 1;
    };
    const int small = height(8), large = height(24);
    EXPECT_GE(large, 3 * small - 3);
    EXPECT_LE(large, 3 * small + 3);
}

TEST(Text, CentredTextIsCentredOnTheAnchor) {
    for (const char* text : {"Hi", "New game", "WWWWWWWW"}) {
        Surface s(300, 40);
        s.foreColor = White;
        const TextFont f = MakeFont("Bookman Old style", 16, true, true);
        DrawTextInRect(s, text, Rect{150, 8, 150, 8}, CentredLine, f);
        const InkBox ink = FindInk(s);
        ASSERT_FALSE(ink.empty()) << text;
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 150, 3) << text;
        EXPECT_GE(ink.top, 8) << text;
        EXPECT_NEAR(ink.right - ink.left + 1, TextWidth(s, f, text), 5) << text;
    }
}

TEST(Text, WithoutNoClipAnEmptyRectangleShowsNothing) {
    Surface s(100, 40);
    s.foreColor = White;
    DrawTextInRect(s, "Hello", Rect{50, 5, 50, 5}, 0x21, MakeFont("Arial", 12));
    EXPECT_TRUE(FindInk(s).empty());
    DrawTextInRect(s, "Hello", Rect{0, 5, 100, 40}, 0x20, MakeFont("Arial", 12));
    EXPECT_FALSE(FindInk(s).empty());
}

TEST(Text, OpaqueBackgroundIsPaintedBehindTheText) {
    Surface s(100, 40);
    s.foreColor = White;
    s.fontTransparent = false;
    s.textBackColor = Rgb(0, 0, 200);
    s.font = MakeFont("Arial", 10);
    DrawText(s, 10, 10, "i");
    EXPECT_EQ(s.GetPixel(10, 10), Rgb(0, 0, 200));
    EXPECT_EQ(s.GetPixel(9, 10), 0u);
}

TEST(Text, BytesThatAreNotUtf8StillDrawAndLeaveTheSurfaceUsable) {
    Surface s(200, 40);
    s.foreColor = White;
    s.font = MakeFont("Arial", 10);
    DrawText(s, 5, 5, "caf\xe9 \xff\xfe");
    EXPECT_FALSE(FindInk(s).empty());
    EXPECT_GT(TextWidth(s, s.font, "caf\xe9"), TextWidth(s, s.font, "caf"));
    DrawText(s, 5, 5, "");
    s.foreColor = Rgb(255, 0, 0);
    DrawText(s, 150, 5, "H");
    EXPECT_FALSE(FindInk(s, 150).empty());
}

// Text drawn over the black key and then copied keyed must land as if drawn straight on
// what lies below: its smoothed edges blended, not near-black.
TEST(Text, KeyedCopyLandsTheTextAsIfDrawnOnTheBackground) {
    struct Case {
        const char* name;
        std::uint32_t text, background;
        int overlap;   // a second copy this many pixels to the right: edges over edges
    } cases[] = {
        {"white on stone", White, Rgb(104, 90, 76), 0},
        {"yellow on stone", Rgb(255, 255, 0), Rgb(104, 90, 76), 0},
        {"white on blue", White, Rgb(0, 0, 255), 0},
        {"overlapping strokes", White, Rgb(104, 90, 76), 1},
    };
    for (const Case& c : cases) {
        Surface layer(90, 30), keyed(90, 30), straight(90, 30);
        layer.keyBlack = true;
        Fill(keyed, c.background);
        Fill(straight, c.background);
        for (Surface* s : {&layer, &straight}) {
            s->font = MakeFont("Times New Roman", 12, true);
            s->foreColor = c.text;
            DrawText(*s, 2, 2, "Tumik wins");
            if (c.overlap) DrawText(*s, 2 + c.overlap, 2, "Tumik wins");
        }
        CopyRect(keyed, 0, 0, layer, Rect{0, 0, 90, 30}, true);
        int off = 0, edges = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 90; ++x) {
                const std::uint32_t got = keyed.GetPixel(x, y), want = straight.GetPixel(x, y);
                for (int shift = 0; shift < 24; shift += 8)
                    off += std::abs(int((got >> shift) & 255) - int((want >> shift) & 255)) > 1;
                edges += want != c.background && want != c.text;
            }
        EXPECT_EQ(off, 0) << c.name;
        EXPECT_GT(edges, 50) << c.name << ": the text is still smoothed";
    }
}

TEST(Text, WidthGrowsWithTextAndWeight) {
    const TextFont plain = MakeFont("Arial", 12), bold = MakeFont("Arial", 12, true);
    Surface s(1, 1);
    EXPECT_EQ(TextWidth(s, plain, ""), 0);
    EXPECT_GT(TextWidth(s, plain, "HH"), TextWidth(s, plain, "H"));
    EXPECT_NEAR(TextWidth(s, plain, "HHHH"), 2 * TextWidth(s, plain, "HH"), 1);
    EXPECT_GT(TextWidth(s, bold, "Human"), TextWidth(s, plain, "Human"));
}

}  // namespace

}  // namespace tumik
