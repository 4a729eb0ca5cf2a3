/*
 * Checks the drawing surfaces, the frame composed on them and the loading of the sprite sheet.
 * DrawScene builds a frame on the back surface from the game and front state, and PresentScene
 * hands it to the host, so the two are called in that order. Blocks of pixels are compared
 * directly, with no stored pictures.
 */
#include <cstdio>
#include <stdexcept>

#include "fixture.h"

namespace tumik {

namespace {

class Display : public Frame {};

TEST_F(Display, SurfacesHaveTheirSizesAndKeys) {
    struct Case {
        const char* name;
        Surface* s;
        int w, h;
        bool key;
    };
    // The last two have the size of one board column and one board row: 25 pixels across and 15 *
    // 25 = 375 long.
    const Case cases[] = {{"back", surfaces.back.get(), 594, 444, false},
                          {"scratch", surfaces.scratch.get(), 410, 410, true},
                          {"work", surfaces.work.get(), 594, 500, true},
                          {"shutter", surfaces.shutter.get(), 410, 410, false},
                          {"sprite", surfaces.sprite.get(), 730, 459, true},
                          {"hoverColumn", surfaces.hoverColumn.get(), 25, 375, false},
                          {"hoverRow", surfaces.hoverRow.get(), 375, 25, false}};
    for (const Case& c : cases) {
        ASSERT_NE(c.s, nullptr) << c.name;
        EXPECT_EQ(c.s->Width(), c.w) << c.name;
        EXPECT_EQ(c.s->Height(), c.h) << c.name;
        EXPECT_EQ(c.s->keyBlack, c.key) << c.name;
    }
}

TEST_F(Display, AFullFrameRestoresLostSurfacesFirst) {
    for (Surface* s : {surfaces.back.get(), surfaces.scratch.get(), surfaces.work.get(), surfaces.shutter.get(),
                       surfaces.sprite.get()})
        s->MarkLost();
    DrawScene(surfaces, front, game, Pointer());
    for (Surface* s : {surfaces.back.get(), surfaces.scratch.get(), surfaces.work.get(), surfaces.shutter.get(),
                       surfaces.sprite.get()})
        EXPECT_FALSE(s->IsLost());
}

TEST_F(Display, PresentShowsTheBackSurfaceUnlessMinimised) {
    DrawScene(surfaces, front, game, Pointer());
    host.minimized = true;
    PresentScene(host, *surfaces.back);
    EXPECT_EQ(host.presentCount, 0);
    host.minimized = false;
    PresentScene(host, *surfaces.back);
    ASSERT_EQ(host.presentCount, 1);
    ASSERT_NE(host.lastFrame, nullptr);
    EXPECT_TRUE(SameBlock(*host.lastFrame, 0, 0, *surfaces.back, 0, 0, 594, 444));
}

TEST_F(Display, SceneIsComposedFromTheGameStateAlone) {
    Play({{8, 8}, {9, 9}});
    DrawScene(surfaces, front, game, Pointer());
    // The next DrawScene writes over the back surface, so the first frame is copied to have
    // something to compare with.
    Surface first(594, 444);
    CopyRect(first, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
    // Garbage on every working surface must not show through the next frame.
    for (Surface* s : {surfaces.back.get(), surfaces.scratch.get(), surfaces.work.get()})
        for (int y = 0; y < s->Height(); y += 3)
            for (int x = 0; x < s->Width(); x += 2) s->SetPixel(x, y, Rgb(x & 255, 77, y & 255));
    DrawScene(surfaces, front, game, Pointer());
    EXPECT_TRUE(SameBlock(*surfaces.back, 0, 0, first, 0, 0, 594, 444));
}

}  // namespace

namespace {

// Goes through a temporary file because SavePng writes to a path. A file that cannot be opened
// gives an empty vector, and c is an int so that EOF stays distinct from the byte 0xFF.
std::vector<std::uint8_t> PngOf(const Surface& s) {
    const std::string path = testing::TempDir() + "sheet_test.png";
    EXPECT_TRUE(SavePng(s, path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<std::uint8_t> bytes;
    for (int c; f && (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    if (f) std::fclose(f);
    std::remove(path.c_str());
    return bytes;
}

TEST(SpriteSheet, OnlyAReadablePictureOfTheSheetsSizeServes) {
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_THROW(SpriteSheetFromPng(garbage, sizeof garbage), std::runtime_error);
    // A readable PNG of the wrong size, so its size is the reason for the refusal; the bytes above
    // already fail as a picture.
    const auto small = PngOf(Surface(100, 50));
    EXPECT_THROW(SpriteSheetFromPng(small.data(), small.size()), std::runtime_error);
    Surface full(730, 459);
    // The last pixel of the 730 x 459 sheet; reading its colour back shows that the picture was
    // not cut off.
    full.SetPixel(729, 458, Rgb(1, 2, 3));
    const auto png = PngOf(full);
    const auto sheet = SpriteSheetFromPng(png.data(), png.size());
    EXPECT_EQ(sheet->GetPixel(729, 458), Rgb(1, 2, 3));
    EXPECT_TRUE(sheet->keyBlack);
}

}  // namespace

}  // namespace tumik
