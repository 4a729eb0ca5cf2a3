#include <stdexcept>

#include "fixture.h"

namespace tumik {

namespace {

TEST(Rectangles, MakeRectAddsWidthAndHeight) {
    struct Case {
        std::int16_t l, t, w, h;
        Rect want;
    };
    const Case cases[] = {
        {10, 20, 0, 0, {10, 20, 10, 20}},
        {530, 5, 25, 25, {530, 5, 555, 30}},
        {-5, -7, 3, 2, {-5, -7, -2, -5}},
        {32000, 0, 767, 0, {32000, 0, 32767, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeRect(c.l, c.t, c.w, c.h), c.want);
    }
    EXPECT_THROW(MakeRect(32000, 0, 768, 0), std::overflow_error);
    EXPECT_THROW(MakeRect(0, -32768, 0, -1), std::overflow_error);
}

TEST(Rectangles, PointInRectIncludesAllFourEdges) {
    const Rect r = MakeRect(530, 5, 25, 25);
    struct Case {
        int x, y;
        bool in;
    };
    const Case cases[] = {
        {530, 5, true},  {555, 30, true},  {555, 5, true},  {530, 30, true}, {542, 17, true},
        {529, 17, false}, {556, 17, false}, {542, 4, false}, {542, 31, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PointInRect(Point{c.x, c.y}, r), c.in) << c.x << "," << c.y;
    EXPECT_TRUE(PointInRect(Point{10, 20}, MakeRect(10, 20, 0, 0)));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{0.5, 0},    {1.5, 2},  {2.5, 2},     {-0.5, 0},   {-1.5, -2},
                                            {542.5, 542}, {519.5, 520}, {59.49, 59}, {59.51, 60}};
    for (auto [v, want] : cases) EXPECT_EQ(RoundEven(v), want) << v;
}

class Text : public Frame {};

TEST_F(Text, EmptyTextTouchesNothing) {
    Surface s(60, 30);
    TextFont font;
    DrawTextOnSurface(s, 5, 5, "", font, CaptionFormat);
    Surface blank(60, 30);
    EXPECT_TRUE(SameBlock(s, 0, 0, blank, 0, 0, 60, 30));
}

TEST_F(Text, TextUsesTheGivenFontAndLeavesTheSurfaceFont) {
    Surface s(60, 30);
    s.foreColor = Rgb(255, 255, 255);
    SetFontFace(s.font, "Courier", 10, false, false);
    TextFont font;
    SetFontFace(font, "Arial", 14, true, false);
    DrawTextOnSurface(s, 30, 5, "Wg", font, CaptionFormat);
    EXPECT_EQ(s.font.name, "Courier");
    Surface want(60, 30);
    want.foreColor = Rgb(255, 255, 255);
    DrawTextInRect(want, "Wg", MakeRect(30, 5, 0, 0), CaptionFormat, font);
    EXPECT_TRUE(SameBlock(s, 0, 0, want, 0, 0, 60, 30));
    int lit = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) lit += s.GetPixel(x, y) == Rgb(255, 255, 255);
    EXPECT_GT(lit, 10);
}

TEST_F(Text, CaptionFontIsItalicAndBoldExceptOnTheMainBar) {
    for (int window = 0; window <= 3; ++window) {
        Surface s(594, 444);
        DrawControls(s, front, static_cast<WindowCode>(window), *surfaces.sprite);
        EXPECT_EQ(s.font.name, "Bookman Old style");
        EXPECT_EQ(s.font.size, 16);
        EXPECT_TRUE(s.font.italic);
        EXPECT_EQ(s.font.bold, window != MainBar) << window;
        EXPECT_EQ(s.foreColor, Rgb(255, 255, 255));
    }
}

// The control drawn by DrawControl against the sprite and caption placed by hand.
TEST_F(Text, ControlShowsItsStateSpriteAndCentredCaption) {
    InstallPatternSheet(surfaces);
    // "Minimize" gets a caption here to show the centring of Left 530, Right 555.
    front.controls[MainBar][1].caption.assign(1, 'M');
    struct Case {
        int slot;
        bool hover, pressed;
        int x, y;   // caption anchor
        Rect UIControl::*sprite;
    };
    const Case cases[] = {
        {1, false, false, 542, 13, &UIControl::spriteNormal},  {5, false, false, 520, 143, &UIControl::spriteNormal},
        {5, true, false, 518, 141, &UIControl::spriteHover},   {5, true, true, 522, 145, &UIControl::spritePressed},
        {5, false, true, 520, 143, &UIControl::spriteNormal},
    };
    for (const Case& c : cases) {
        UIControl& ctl = front.controls[MainBar][c.slot];
        ctl.hover = c.hover;
        ctl.pressed = c.pressed;
        Surface got(594, 444), want(594, 444);
        got.foreColor = Rgb(255, 255, 255);
        DrawControl(got, front, MainBar, c.slot, *surfaces.sprite);
        want.foreColor = Rgb(255, 255, 255);
        CopyRect(want, ctl.screen.left, ctl.screen.top, *surfaces.sprite, ctl.*c.sprite, false);
        DrawTextInRect(want, ctl.caption, MakeRect(c.x, c.y, 0, 0), CaptionFormat, ControlCaptionFont(MainBar));
        const int w = ctl.screen.right - ctl.screen.left, h = ctl.screen.bottom - ctl.screen.top;
        EXPECT_TRUE(SameBlock(got, ctl.screen.left - 4, ctl.screen.top - 4, want, ctl.screen.left - 4,
                              ctl.screen.top - 4, w + 8, h + 8))
            << "slot " << c.slot << " hover " << c.hover << " pressed " << c.pressed;
        ctl.hover = ctl.pressed = false;
    }
}

}  // namespace

}  // namespace tumik
