/*
 * Holds drawing with a clip against the same drawing without one: inside the clip the pixels must
 * match the unclipped result, and outside it they must stay as they were. Each operation in the
 * table runs on two surfaces with the same pattern, once free and once clipped, and a third
 * surface keeps the untouched pattern for comparison. DrawingReaches and Region, on which the clip
 * rests, are then tested alone, Region by counting pixels on a small grid.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ink.h"
#include "platform/surface.h"

namespace tumik {

namespace {

constexpr int W = 120, H = 90;

// Every pixel different, so that a pixel written where the clip forbids it shows.
void Pattern(Surface& s) {
    // 7 and 11 are odd, so their multiples modulo 256 repeat only after 256 steps. Width and
    // height stay below that, so no two pixels share both red and green.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, Rgb((x * 7) & 255, (y * 11) & 255, (x + y) & 255));
}

// A source with black key pixels, text edges over black and plain colours.
const Surface& Source() {
    // Built on first use and shared by the copy cases, which read it through a const reference and
    // so cannot change it for one another.
    static const std::unique_ptr<Surface> source = [] {
        auto s = std::make_unique<Surface>(W, H);
        s->keyBlack = true;
        s->fillStyle = FillSolid;
        s->fillColor = s->foreColor = Rgb(200, 40, 90);
        DrawBox(*s, 10, 10, 60, 50);
        s->foreColor = Rgb(250, 250, 250);
        s->font.size = 14;
        DrawText(*s, 20, 40, "Keyed text");
        return s;
    }();
    return *source;
}

// One drawing call with its settings. It runs twice for each clip on fresh surfaces, so it must
// set what it needs itself and give the same result both times.
struct Operation {
    const char* name;
    std::function<void(Surface&)> draw;
};

void Pen(Surface& s, std::uint32_t colour, int width, bool solid) {
    s.foreColor = colour;
    // The fill differs from the pen colours in the table, so an outline and its inside can be told
    // apart when solid is set.
    s.fillColor = Rgb(20, 200, 60);
    s.drawWidth = width;
    s.fillStyle = solid ? FillSolid : FillTransparent;
}

// Add a new drawing function here to have it checked against all the clips. Its shape has to be
// crossed by at least one of them, or the cut check fails.
const Operation Operations[] = {
    {"opaque copy", [](Surface& s) { CopyRect(s, 5, 3, Source(), Rect{0, 0, 100, 80}, false); }},
    {"keyed copy with text edges", [](Surface& s) { CopyRect(s, 7, 2, Source(), Rect{0, 0, 100, 80}, true); }},
    {"copy within the surface", [](Surface& s) { CopyRect(s, 20, 15, s, Rect{0, 0, 90, 70}, false); }},
    {"stretch copy", [](Surface& s) { StretchCopy(s, Rect{-10, 4, 130, 70}, Source(), Rect{5, 5, 60, 50}); }},
    {"and copy", [](Surface& s) { CopyAnd(s, 3, 6, 110, 80, Source(), 0, 0); }},
    {"solid box", [](Surface& s) { Pen(s, Rgb(255, 0, 0), 3, true), DrawBox(s, 4, 4, 110, 80); }},
    {"hollow box", [](Surface& s) { Pen(s, Rgb(255, 0, 0), 5, false), DrawBox(s, 4, 4, 110, 80); }},
    {"thin diagonal line", [](Surface& s) { Pen(s, Rgb(255, 255, 0), 1, false), DrawLine(s, 2, 85, 117, 3); }},
    {"thin straight lines",
     [](Surface& s) { Pen(s, Rgb(255, 255, 0), 1, false), DrawLine(s, 0, 40, 119, 40), DrawLine(s, 60, 0, 60, 89); }},
    {"wide line", [](Surface& s) { Pen(s, Rgb(0, 255, 0), 3, false), DrawLine(s, 10, 10, 100, 75); }},
    {"solid circle", [](Surface& s) { Pen(s, Rgb(0, 0, 255), 3, true), DrawCircle(s, 60, 45, 35); }},
    {"hollow circle", [](Surface& s) { Pen(s, Rgb(0, 0, 255), 3, false), DrawCircle(s, 60, 45, 10); }},
    {"ellipse", [](Surface& s) { Pen(s, Rgb(255, 255, 255), 4, false), DrawEllipse(s, 5, 8, 115, 85); }},
    {"filled ellipse", [](Surface& s) { Pen(s, Rgb(255, 255, 255), 2, true), DrawEllipse(s, 5, 8, 115, 85); }},
    {"ellipse thinner than its pen", [](Surface& s) { Pen(s, Rgb(255, 0, 255), 9, false), DrawEllipse(s, 20, 30, 100, 36); }},
    {"circular arc", [](Surface& s) { DrawArcPen(s, 3, Rgb(255, 255, 255), 10, 5, 90, 85, 90, 45, 50, 5); }},
    {"elliptic arc", [](Surface& s) { DrawArcPen(s, 3, Rgb(255, 255, 255), 10, 5, 115, 60, 115, 30, 10, 30); }},
    {"text", [](Surface& s) { s.foreColor = Rgb(255, 255, 255), s.font.size = 20, DrawText(s, 3, 20, "Clip Wg"); }},
    // Wide letters and a dash: the ink reaches far to the right for so few bytes.
    {"wide letters", [](Surface& s) { s.foreColor = Rgb(255, 255, 255), s.font.size = 20, DrawText(s, 3, 50, "WWWWW\u2014"); }},
    {"text on its background",
     [](Surface& s) {
         // Background and pattern differ, so clipping only the letters and not the area behind
         // them would show as wrong pixels.
         s.foreColor = Rgb(0, 0, 0), s.fontTransparent = false, s.textBackColor = Rgb(250, 250, 150);
         s.font.size = 20;
         DrawText(s, 3, 20, "Clip Wg");
     }},
    {"text in a rectangle",
     [](Surface& s) {
         s.foreColor = Rgb(255, 255, 255);
         TextFont font;
         font.size = 16;
         DrawTextInRect(s, "first line\nsecond", Rect{10, 10, 80, 60}, TextCentred, font);
     }},
    {"text on a keyed surface", [](Surface& s) {
         s.keyBlack = true, s.foreColor = Rgb(255, 255, 255), s.font.size = 20;
         DrawText(s, 3, 20, "Clip Wg");
     }},
};

struct ClipCase {
    const char* name;
    std::vector<Rect> rects;   // added in this order
};

// Several rectangles test that an operation draws in each part, and crossing ones that a shared
// area is not handled twice, which matters for blended text edges. The last case lies wholly to
// the right of the surface, so nothing may change.
const ClipCase Clips[] = {
    {"one rectangle across the shapes", {{30, 20, 75, 52}}},
    {"two rectangles apart", {{0, 0, 25, 90}, {80, 30, 120, 60}}},
    {"two crossing strips", {{50, 0, 62, 90}, {0, 38, 120, 50}}},
    {"rows of one pixel", {{0, 10, 120, 11}, {0, 44, 120, 45}, {0, 77, 120, 78}}},
    {"a rectangle reaching past the surface", {{90, 70, 200, 200}}},
    {"the right edge", {{100, 0, 120, 90}}},
    {"nothing of the surface", {{130, 0, 200, 90}}},
};

TEST(Clip, EveryOperationDrawsInsideTheClipWhatItDrawsWithoutOne) {
    for (const Operation& op : Operations) {
        // Some case cuts through what the operation draws: it changes pixels on both sides.
        bool cut = false;
        for (const ClipCase& c : Clips) {
            Surface whole(W, H), clipped(W, H), before(W, H);
            // All three start equal, and "before" is never drawn on, so it tells what a pixel held
            // outside the clip.
            for (Surface* s : {&whole, &clipped, &before}) Pattern(*s);
            op.draw(whole);
            Region clip;
            for (const Rect& r : c.rects) clip.Add(r);
            // Set after the pattern is painted, since the pattern must cover the whole surface.
            clipped.clip = clip;
            op.draw(clipped);
            int wrong = 0, changedInside = 0, changedOutside = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // A pixel is asked about as a rectangle of one by one, with right and bottom
                    // edges excluded.
                    const bool in = clip.Meets(Rect{x, y, x + 1, y + 1});
                    const bool changed = whole.GetPixel(x, y) != before.GetPixel(x, y);
                    (in ? changedInside : changedOutside) += changed;
                    // The wanted pixel comes from the free drawing inside the clip and from the
                    // pattern outside it, so both a missing and a stray pixel count as wrong.
                    wrong += clipped.GetPixel(x, y) != (in ? whole.GetPixel(x, y) : before.GetPixel(x, y));
                }
            EXPECT_EQ(wrong, 0) << op.name << ", " << c.name;
            cut = cut || (changedInside > 0 && changedOutside > 0);
        }
        // Guards the test itself: an operation that draws nothing, or lies wholly on one side of
        // every clip, would have no wrong pixels and prove nothing.
        EXPECT_TRUE(cut) << op.name;
    }
}

TEST(Clip, DrawingReachesOnlyAreasThatMeetTheSurfaceAndItsClip) {
    Surface s(W, H);
    // The areas share just the pixel (0, 0), which is enough.
    EXPECT_TRUE(DrawingReaches(s, Rect{-5, -5, 1, 1}));
    EXPECT_FALSE(DrawingReaches(s, Rect{W, 0, W + 5, 5}));
    EXPECT_FALSE(DrawingReaches(s, Rect{10, 10, 10, 20}));   // empty
    s.clip = Region(Rect{20, 20, 40, 40});
    EXPECT_TRUE(DrawingReaches(s, Rect{39, 39, 50, 50}));
    EXPECT_FALSE(DrawingReaches(s, Rect{40, 20, 50, 40}));   // right edge excluded
    // A clip without rectangles differs from no clip at all: the fresh surface above let drawing
    // through, and this one blocks even an area of its full size.
    s.clip = Region();
    EXPECT_FALSE(DrawingReaches(s, Rect{0, 0, W, H}));   // an empty clip lets nothing through
}

TEST(Region, HoldsTheUnionOfItsRectanglesLessWhatWasRemovedInDisjointParts) {
    const struct {
        const char* name;
        std::vector<Rect> rects;
        // Empty by default, so the cases without a cut call Remove with a rectangle that takes
        // nothing away.
        Rect removed{};
    } cases[] = {
        {"apart", {{0, 0, 5, 5}, {10, 10, 20, 12}}},
        {"crossing", {{8, 0, 12, 30}, {0, 10, 30, 14}}},
        {"one inside another", {{0, 0, 30, 30}, {5, 5, 10, 10}}},
        {"one around another", {{5, 5, 10, 10}, {0, 0, 30, 30}}},
        {"the same twice", {{3, 4, 9, 9}, {3, 4, 9, 9}}},
        {"overlapping corners", {{0, 0, 10, 10}, {5, 5, 15, 15}, {8, 2, 20, 7}}},
        {"empty and inverted", {{4, 4, 4, 9}, {9, 9, 2, 2}, {1, 1, 2, 2}}},
        {"a hole in the middle", {{0, 0, 30, 30}}, {10, 10, 20, 20}},
        {"a cut across two parts", {{8, 0, 12, 30}, {0, 10, 30, 14}}, {0, 12, 31, 20}},
        {"a cut beside", {{0, 0, 5, 5}}, {5, 0, 9, 9}},
        {"everything cut", {{3, 3, 9, 9}, {20, 20, 25, 30}}, {0, 0, 32, 32}},
    };
    for (const auto& c : cases) {
        Region region;
        for (const Rect& r : c.rects) region.Add(r);
        region.Remove(c.removed);
        long long covered = 0;
        // Rectangles must stay within this 32 by 32 grid, or Area would count pixels that the loop
        // never sees.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const Rect pixel{x, y, x + 1, y + 1};
                bool want = false;
                for (const Rect& r : c.rects) want = want || Overlap(r, pixel);
                want = want && !Overlap(c.removed, pixel);
                // Counting the parts that hold a pixel shows overlaps which Meets would hide: two
                // parts over one pixel give 2 where 1 is wanted.
                int holders = 0;
                for (const Rect& p : region.Parts()) holders += Overlap(p, pixel);
                EXPECT_EQ(holders, want ? 1 : 0) << c.name << " at " << x << "," << y;
                EXPECT_EQ(region.Meets(pixel), want) << c.name;
                covered += want;
            }
        // A sum over overlapping parts would be too large. The crossing strips have 120 pixels
        // each and share 16, so the area is 120 + 120 - 16 = 224.
        EXPECT_EQ(region.Area(), covered) << c.name;
    }
}

}  // namespace

}  // namespace tumik
