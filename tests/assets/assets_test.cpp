// The built-in sprite sheet, cursor and sound effect files, as the generators left them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/sprite_sheet.h"
#include "platform/surface.h"

namespace tumik {

namespace {

TEST(DragCursor, IsA32PixelImageOpaqueAtItsHotSpotAndClearInItsCorners) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = DecodePngArgb(DragCursorPng, DragCursorPngSize, width, height);
    ASSERT_EQ(width, 32);
    ASSERT_EQ(height, 32);
    auto alpha = [&](int x, int y) { return pixels[y * width + x] >> 24; };
    EXPECT_EQ(alpha(DragCursorHotX, DragCursorHotY), 255u);
    for (int x : {0, 31})
        for (int y : {0, 31}) EXPECT_EQ(alpha(x, y), 0u) << x << "," << y;
}

// The pointer's point is the middle of the four-way arrow: along the hot spot's row and its
// column the arrow reaches equally far every way, so a drag moves the window around the centre.
TEST(DragCursor, HotSpotIsTheCentreOfTheArrowsArms) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = DecodePngArgb(DragCursorPng, DragCursorPngSize, width, height);
    ASSERT_EQ(width, 32);
    auto opaque = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && (pixels[y * width + x] >> 24) >= 128; };
    // How far the arrow reaches from the hot spot in direction (dx, dy) before a clear pixel.
    auto reach = [&](int dx, int dy) {
        int n = 0;
        while (opaque(DragCursorHotX + (n + 1) * dx, DragCursorHotY + (n + 1) * dy)) ++n;
        return n;
    };
    const int left = reach(-1, 0), right = reach(1, 0), up = reach(0, -1), down = reach(0, 1);
    EXPECT_GT(left, 8);   // an arm, not the hub alone
    EXPECT_EQ(right, left);
    EXPECT_EQ(up, left);
    EXPECT_EQ(down, left);
    // Nothing of the arrow lies beyond its arms' tips.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (opaque(x, y)) {
                EXPECT_LE(std::abs(x - DragCursorHotX), left) << x << "," << y;
                EXPECT_LE(std::abs(y - DragCursorHotY), left) << x << "," << y;
            }
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The desktop shows the icon on any background: the rounded corners must be see-through.
void ExpectIconShape(const std::vector<std::uint32_t>& pixels, int width, int height, int size) {
    ASSERT_EQ(width, size);
    ASSERT_EQ(height, size);
    auto alpha = [&](int x, int y) { return pixels[y * width + x] >> 24; };
    EXPECT_EQ(alpha(size / 2, size / 2), 255u) << size;
    for (int x : {0, size - 1})
        for (int y : {0, size - 1}) EXPECT_EQ(alpha(x, y), 0u) << size << " px at " << x << "," << y;
}

class ThemedIcon : public testing::TestWithParam<int> {};

TEST_P(ThemedIcon, IsASquareOfItsSizeWithClearCorners) {
    const int size = GetParam();
    const std::string n = std::to_string(size);
    const auto png = ReadBytes(std::string(TUMIK_SOURCE_DIR) + "/src/assets/icons/hicolor/" + n + "x" + n + "/apps/tumik.png");
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = DecodePngArgb(png.data(), png.size(), width, height);
    ExpectIconShape(pixels, width, height, size);
}

INSTANTIATE_TEST_SUITE_P(EverySize, ThemedIcon, testing::Values(16, 32, 48, 64, 128, 256));

TEST(WindowIcon, IsThe64PixelIcon) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels =
        DecodePngArgb(WindowIconPng, WindowIconPngSize, width, height);
    ExpectIconShape(pixels, width, height, 64);
}

// The hover strips AND the board with (224, 224, 224), which keeps steps of 32 per
// channel: wood whose grain crossed a step would show blotches instead of one tint.
TEST(BoardTiles, TheHoverStripsTintEachTileEvenlyAndTheGrainStays) {
    const SpriteRect a = sprite::BoardTileA, b = sprite::BoardTileB;
    struct Case {
        const char* name;
        int left, right;   // columns of the sheet
    } cases[] = {
        {"A", a.left, a.left + a.width},
        // Tile B's last column is the panel's first; on the board a grid line covers it.
        {"B", b.left, b.left + b.width - 1},
    };
    ASSERT_EQ(a.top, b.top);
    ASSERT_EQ(a.height, b.height);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> sheet = DecodePngArgb(SpriteSheetPng, SpriteSheetPngSize, width, height);
    ASSERT_EQ(width, sprite::SheetWidth);
    for (const Case& c : cases) {
        std::set<std::uint32_t> tints;
        int darkest = 255, lightest = 0;
        for (int y = a.top; y < a.top + a.height; ++y)
            for (int x = c.left; x < c.right; ++x) {
                const std::uint32_t p = sheet[y * width + x] & 0xFFFFFFu;
                tints.insert(p & 0xE0E0E0u);
                darkest = std::min<int>(darkest, p >> 16), lightest = std::max<int>(lightest, p >> 16);
            }
        EXPECT_EQ(tints.size(), 1u) << "tile " << c.name;
        EXPECT_GE(lightest - darkest, 12) << "tile " << c.name << " lost its grain";
    }
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

int Little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    int v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// Reads the fmt and data chunks of a RIFF WAVE file; empty samples when it is not one.
Wav ReadWav(const std::string& path) {
    const std::vector<std::uint8_t> b = ReadBytes(path);
    Wav w;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return w;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::size_t length = std::size_t(Little(b, at + 4, 4));
        if (at + 8 + length > b.size()) break;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            w.format = Little(b, at + 8, 2);
            w.channels = Little(b, at + 10, 2);
            w.rate = Little(b, at + 12, 4);
            w.bits = Little(b, at + 22, 2);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            for (std::size_t i = 0; i + 1 < length; i += 2)
                w.samples.push_back(std::int16_t(b[at + 8 + i] | (b[at + 9 + i] << 8)));
        }
        at += 8 + length + (length & 1);
    }
    return w;
}

class SoundFile : public testing::TestWithParam<const char*> {};

TEST_P(SoundFile, IsShortMono16BitPcmThatNeitherClipsNorClicks) {
    const Wav w = ReadWav(std::string(TUMIK_SOURCE_DIR) + "/src/assets/sounds/" + GetParam());
    ASSERT_FALSE(w.samples.empty());
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << w.rate;
    EXPECT_LT(w.samples.size(), std::size_t(w.rate));
    int peak = 0;
    for (std::int16_t v : w.samples) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_LT(peak, 32000) << "clips";
    EXPECT_EQ(w.samples.front(), 0);
    EXPECT_LT(std::abs(int(w.samples.back())), 64);
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFile,
                         testing::Values("X.wav", "O.wav", "humanwin.wav", "humanlost.wav", "click.wav", "appear.wav",
                                         "disappear.wav"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace

}  // namespace tumik
