/*
 * Tests the functions that move pixels between surfaces and to and from PNG data. Small sources
 * with known colours are copied, stretched or combined into a larger destination, and single
 * pixels are read back inside the target area and next to it. The functions treat misfits
 * differently: CopyRect refuses the whole copy, while CopyAnd and StretchCopy draw the part that
 * lands on the destination. The PNG tests go through real encoded bytes, both from SavePng and
 * from Cairo.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <vector>

#include "ink.h"
#include "platform/surface.h"
#include "support/text_files.h"

namespace tumik {

namespace {

constexpr std::uint32_t Red = Rgb(255, 0, 0), Green = Rgb(0, 255, 0), Blue = Rgb(0, 0, 255);

// A 4 x 2 source: top row black, red, green, blue; bottom row all red.
void PaintSource(Surface& s) {
    const std::uint32_t top[] = {0, Red, Green, Blue};
    for (int x = 0; x < 4; ++x) s.SetPixel(x, 0, top[x]), s.SetPixel(x, 1, Red);
}

TEST(Copy, KeyedCopySkipsBlackOnlyWhenTheSourceHasTheKey) {
    struct Case {
        bool keyed, sourceKey;
        std::uint32_t where_black;   // what lands where the source is black
    };
    // Black is skipped only when the call asks for it and the source carries the key. With either
    // one missing, the black pixel overwrites the blue.
    for (const Case c : {Case{true, true, Blue}, Case{false, true, 0}, Case{true, false, 0}}) {
        Surface src(4, 2), dst(10, 10);
        PaintSource(src);
        src.keyBlack = c.sourceKey;
        Fill(dst, Blue);
        CopyRect(dst, 3, 4, src, Rect{0, 0, 4, 2}, c.keyed);
        EXPECT_EQ(dst.GetPixel(3, 4), c.where_black);
        EXPECT_EQ(dst.GetPixel(4, 4), Red);
        EXPECT_EQ(dst.GetPixel(5, 4), Green);
        EXPECT_EQ(dst.GetPixel(6, 5), Red);
        EXPECT_EQ(dst.GetPixel(7, 4), Blue);   // right of the copy
        EXPECT_EQ(dst.GetPixel(3, 6), Blue);   // below it
    }
}

// CopyRect does not trim a rectangle that sticks out of the source or the destination; it copies
// nothing.
TEST(Copy, RectangleThatDoesNotFitChangesNothing) {
    struct Case {
        int x, y;
        Rect src;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 5, 2}},     // wider than the source
        {0, 0, {-1, 0, 2, 2}},    // starts left of the source
        {0, 0, {0, 1, 4, 3}},     // runs below the source
        {7, 0, {0, 0, 4, 2}},     // runs off the destination's right edge
        {0, -1, {0, 0, 4, 2}},    // starts above the destination
        {2, 2, {2, 0, 2, 2}},     // empty
        {2, 2, {3, 0, 1, 2}},     // inverted
    };
    Surface src(4, 2), dst(10, 10), before(10, 10);
    PaintSource(src);
    Fill(dst, Blue);
    Fill(before, Blue);
    // The destination is not refilled between cases, so a pixel changed by one of them also fails
    // those after it.
    for (const Case& c : cases) {
        CopyRect(dst, c.x, c.y, src, c.src, false);
        EXPECT_TRUE(SamePixels(dst, before)) << c.x << "," << c.y;
    }
    // 6 + 4 and 8 + 2 both reach 10, the excluded edge, so this is the furthest position that
    // still fits.
    CopyRect(dst, 6, 8, src, Rect{0, 0, 4, 2}, false);   // exactly fits in the corner
    EXPECT_EQ(dst.GetPixel(9, 9), Red);
}

TEST(Copy, OverlappingCopyWithinOneSurfaceReadsTheOldPixels) {
    Surface s(5, 1);
    const std::uint32_t row[] = {Red, Green, Blue, Rgb(1, 2, 3), Rgb(4, 5, 6)};
    for (int x = 0; x < 5; ++x) s.SetPixel(x, 0, row[x]);
    // Source and target overlap by three pixels. A plain copy from left to right would write red
    // to x = 1, read it back for x = 2 and so spread red along the row.
    CopyRect(s, 1, 0, s, Rect{0, 0, 4, 1}, false);
    for (int x = 1; x < 5; ++x) EXPECT_EQ(s.GetPixel(x, 0), row[x - 1]) << x;
}

TEST(Stretch, NearestNeighbourScalesEachSourcePixelIntoItsBlock) {
    Surface src(2, 2), dst(8, 8);
    src.SetPixel(0, 0, Red), src.SetPixel(1, 0, Green), src.SetPixel(0, 1, Blue), src.SetPixel(1, 1, Red | Green);
    // The target is 4 wide and 6 high, so each source pixel becomes a block of 2 by 3. Pixel (5,
    // 7) takes source ((5 - 2) / 2, (7 - 2) / 3) = (1, 1).
    StretchCopy(dst, Rect{2, 2, 6, 8}, src, Rect{0, 0, 2, 2});
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 6; ++x) {
            const std::uint32_t want = src.GetPixel((x - 2) / 2, (y - 2) / 3);
            EXPECT_EQ(dst.GetPixel(x, y), want) << x << "," << y;
        }
    // None of the four colours is black, so the 4 * 6 pixels of the target are all ink, and more
    // would mean drawing outside it.
    EXPECT_EQ(FindInk(dst).count, 24);
}

TEST(Stretch, EmptyOrInvertedDestinationDrawsNothing) {
    Surface src(2, 2), dst(8, 8);
    Fill(src, Red);
    // The first two have no width or no height, the other two have their edges the wrong way
    // round. Neither kind may be drawn mirrored.
    for (const Rect r : {Rect{2, 2, 2, 6}, Rect{2, 2, 6, 2}, Rect{6, 2, 2, 6}, Rect{2, 6, 6, 2}}) {
        StretchCopy(dst, r, src, Rect{0, 0, 2, 2});
        EXPECT_TRUE(FindInk(dst).empty());
    }
    StretchCopy(dst, Rect{0, 0, 4, 4}, src, Rect{0, 0, 3, 2});   // source larger than the surface
    EXPECT_TRUE(FindInk(dst).empty());
}

TEST(Stretch, DestinationPartlyOutsideKeepsTheScale) {
    Surface src(2, 1), dst(4, 1);
    src.SetPixel(0, 0, Red), src.SetPixel(1, 0, Green);
    // The scale comes from the full target width, 4 for 2 pixels. Red falls on columns -2 and -1,
    // off the surface, and green on 0 and 1; scaling to the visible part would leave red in column
    // 0.
    StretchCopy(dst, Rect{-2, 0, 2, 1}, src, Rect{0, 0, 2, 1});
    EXPECT_EQ(dst.GetPixel(0, 0), Green);
    EXPECT_EQ(dst.GetPixel(1, 0), Green);
    EXPECT_EQ(dst.GetPixel(2, 0), 0u);
}

TEST(AndCombine, KeepsOnlyBitsSetInBothAndClipsToTheSurfaces) {
    Surface src(4, 4), dst(6, 6);
    Fill(src, Rgb(0x3C, 0x0F, 0xFF));
    Fill(dst, Rgb(0xF0, 0xFF, 0x81));
    CopyAnd(dst, 4, 4, 4, 4, src, 0, 0);   // half of it hangs off the destination
    // Each channel is combined bit by bit: 0x3C & 0xF0 = 0x30, 0x0F & 0xFF = 0x0F and 0xFF & 0x81
    // = 0x81.
    EXPECT_EQ(dst.GetPixel(4, 4), Rgb(0x30, 0x0F, 0x81));
    EXPECT_EQ(dst.GetPixel(5, 5), Rgb(0x30, 0x0F, 0x81));
    EXPECT_EQ(dst.GetPixel(3, 4), Rgb(0xF0, 0xFF, 0x81));
    EXPECT_EQ(dst.GetPixel(4, 3), Rgb(0xF0, 0xFF, 0x81));
    // The source is 4 by 4, so from (2, 2) the copy is cut down to columns and rows 0 and 1, and
    // (2, 1) keeps its value.
    CopyAnd(dst, 0, 0, 6, 6, src, 2, 2);   // only 2 x 2 source pixels exist from (2, 2)
    EXPECT_EQ(dst.GetPixel(1, 1), Rgb(0x30, 0x0F, 0x81));
    EXPECT_EQ(dst.GetPixel(2, 1), Rgb(0xF0, 0xFF, 0x81));
}

TEST(Png, SavedSurfaceLoadsBackPixelForPixel) {
    Surface s(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) s.SetPixel(x, y, Rgb(x * 30, y * 50, (x * y) % 256));
    const std::string path = testing::TempDir() + "tumik_surface_test.png";
    ASSERT_TRUE(SavePng(s, path));
    const std::string text = FileText(path);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // Removed as soon as the bytes are in memory, so a failed check further down leaves no file
    // behind.
    std::remove(path.c_str());
    const auto loaded = LoadPngSurface(bytes.data(), bytes.size());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SamePixels(*loaded, s));
    // Data cut off halfway must give no surface, not a partly filled one.
    EXPECT_FALSE(LoadPngSurface(bytes.data(), bytes.size() / 2));
    const std::uint8_t junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(LoadPngSurface(junk, sizeof junk));
    EXPECT_FALSE(SavePng(s, testing::TempDir() + "no/such/folder/x.png"));
}

// A PNG with alpha, written by Cairo, comes back with straight colours: half-transparent
// white stays white, not premultiplied grey.
TEST(Png, DecodesAlphaToStraightColours) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
    // Row 0 starts at the data pointer, so its three pixels can be written without the stride. Row
    // 1 keeps the zeros that Cairo creates the image with.
    auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
    row[0] = 0xFF102030u;   // premultiplied ARGB, as Cairo keeps it
    row[1] = 0x80808080u;   // white at half alpha
    row[2] = 0x00000000u;
    // Cairo has to be told about pixels written directly to its memory before it uses the surface
    // again.
    cairo_surface_mark_dirty(image);
    std::vector<std::uint8_t> bytes;
    cairo_surface_write_to_png_stream(
        image,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // The closure is the address of "bytes" passed below. Cairo may call this several
            // times, so each piece is appended.
            auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(image);
    int width = 0, height = 0;
    const auto pixels = DecodePngArgb(bytes.data(), bytes.size(), width, height);
    ASSERT_EQ(width, 3);
    ASSERT_EQ(height, 2);
    EXPECT_EQ(pixels[0], 0xFF102030u);
    // Undoing the premultiplication gives 0x80 * 255 / 0x80 = 255 for each colour, and the alpha
    // stays 0x80.
    EXPECT_EQ(pixels[1], 0x80FFFFFFu);
    // Only the alpha is compared, because premultiplying by zero has lost the colour.
    EXPECT_EQ(pixels[2] >> 24, 0u);
    const std::uint8_t junk[] = {'n', 'o', 't'};
    EXPECT_TRUE(DecodePngArgb(junk, sizeof junk, width, height).empty());
    // A failed decode also resets the width, which still held 3 from the call before.
    EXPECT_EQ(width, 0);
}

}  // namespace

}  // namespace tumik
