#include <stdexcept>

#include "fixture.h"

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
        const Rect r = MakeRect(c.l, c.t, c.w, c.h);
        EXPECT_EQ(r.Left, c.want.Left);
        EXPECT_EQ(r.Top, c.want.Top);
        EXPECT_EQ(r.Right, c.want.Right);
        EXPECT_EQ(r.Bottom, c.want.Bottom);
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
    StdFont font;
    font.Charset = 0;
    DrawTextOnSurface(s, 5, 5, "", font, CaptionFormat);
    EXPECT_EQ(font.Charset, 0);
    Surface blank(60, 30);
    EXPECT_TRUE(SameBlock(s, 0, 0, blank, 0, 0, 60, 30));
}

TEST_F(Text, TextUsesTheGivenFontAndLeavesTheSurfaceFont) {
    Surface s(60, 30);
    s.ForeColor = RGB(255, 255, 255);
    SetFontFace(s.Font, "Courier", 10, false, false);
    StdFont font;
    SetFontFace(font, "Arial", 14, true, false);
    DrawTextOnSurface(s, 30, 5, "Wg", font, CaptionFormat);
    EXPECT_EQ(font.Charset, 204);
    EXPECT_EQ(s.Font.Name, "Courier");
    Surface want(60, 30);
    want.ForeColor = RGB(255, 255, 255);
    DrawTextA(want, "Wg", MakeRect(30, 5, 0, 0), CaptionFormat, font);
    EXPECT_TRUE(SameBlock(s, 0, 0, want, 0, 0, 60, 30));
    int lit = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) lit += s.GetPixel(x, y) == RGB(255, 255, 255);
    EXPECT_GT(lit, 10);
}

TEST_F(Text, CaptionFontIsItalicAndBoldExceptOnTheMainBar) {
    for (int window = 0; window <= 3; ++window) {
        Surface s(594, 444);
        DrawControls(s, front, static_cast<WindowCode>(window), *surfaces.Sprite);
        EXPECT_EQ(s.Font.Name, "Bookman Old style");
        EXPECT_EQ(s.Font.Size, 16);
        EXPECT_TRUE(s.Font.Italic);
        EXPECT_EQ(s.Font.Bold, window != MainBar) << window;
        EXPECT_EQ(s.ForeColor, RGB(255, 255, 255));
    }
}

// The control drawn by DrawControl against the sprite and caption placed by hand.
TEST_F(Text, ControlShowsItsStateSpriteAndCentredCaption) {
    InstallPatternSheet(surfaces);
    // "Minimize" gets a caption here to show the centring of Left 530, Right 555.
    front.Controls[MainBar][1].Caption.assign(1, 'M');
    struct Case {
        int slot;
        bool hover, pressed;
        int x, y;   // caption anchor
        Rect UIControl::*sprite;
    };
    const Case cases[] = {
        {1, false, false, 542, 13, &UIControl::SpriteNormal},  {5, false, false, 520, 143, &UIControl::SpriteNormal},
        {5, true, false, 518, 141, &UIControl::SpriteHover},   {5, true, true, 522, 145, &UIControl::SpritePressed},
        {5, false, true, 520, 143, &UIControl::SpriteNormal},
    };
    for (const Case& c : cases) {
        UIControl& ctl = front.Controls[MainBar][c.slot];
        ctl.Hover = c.hover;
        ctl.Pressed = c.pressed;
        Surface got(594, 444), want(594, 444);
        got.ForeColor = RGB(255, 255, 255);
        DrawControl(got, front, MainBar, c.slot, *surfaces.Sprite);
        want.ForeColor = RGB(255, 255, 255);
        BltFast(want, ctl.Screen.Left, ctl.Screen.Top, *surfaces.Sprite, ctl.*c.sprite, false);
        DrawTextA(want, ctl.Caption, MakeRect(c.x, c.y, 0, 0), CaptionFormat, ControlCaptionFont(MainBar));
        const int w = ctl.Screen.Right - ctl.Screen.Left, h = ctl.Screen.Bottom - ctl.Screen.Top;
        EXPECT_TRUE(SameBlock(got, ctl.Screen.Left - 4, ctl.Screen.Top - 4, want, ctl.Screen.Left - 4,
                              ctl.Screen.Top - 4, w + 8, h + 8))
            << "slot " << c.slot << " hover " << c.hover << " pressed " << c.pressed;
        ctl.Hover = ctl.Pressed = false;
    }
}

}  // namespace
