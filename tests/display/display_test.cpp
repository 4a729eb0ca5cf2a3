#include <cstdio>
#include <stdexcept>

#include "fixture.h"

namespace {

class Display : public Frame {};

TEST_F(Display, SurfacesHaveTheirSizesAndKeys) {
    struct Case {
        const char* name;
        Surface* s;
        int w, h;
        bool key;
    };
    const Case cases[] = {{"back", surfaces.Back.get(), 594, 444, false},
                          {"scratch", surfaces.Scratch.get(), 410, 410, true},
                          {"work", surfaces.Work.get(), 594, 500, true},
                          {"shutter", surfaces.Shutter.get(), 410, 410, false},
                          {"sprite", surfaces.Sprite.get(), 730, 459, true}};
    for (const Case& c : cases) {
        ASSERT_NE(c.s, nullptr) << c.name;
        EXPECT_EQ(c.s->Width(), c.w) << c.name;
        EXPECT_EQ(c.s->Height(), c.h) << c.name;
        EXPECT_EQ(c.s->KeyBlack, c.key) << c.name;
    }
}

TEST_F(Display, AFullFrameRestoresLostSurfacesFirst) {
    for (Surface* s : {surfaces.Back.get(), surfaces.Scratch.get(), surfaces.Work.get(), surfaces.Shutter.get(),
                       surfaces.Sprite.get()})
        s->MarkLost();
    DrawScene(surfaces, front, game);
    for (Surface* s : {surfaces.Back.get(), surfaces.Scratch.get(), surfaces.Work.get(), surfaces.Shutter.get(),
                       surfaces.Sprite.get()})
        EXPECT_FALSE(s->IsLost());
}

TEST_F(Display, PresentShowsTheBackSurfaceUnlessMinimised) {
    DrawScene(surfaces, front, game);
    host->Minimized = true;
    PresentScene(*surfaces.Back);
    EXPECT_EQ(host->PresentCount, 0);
    host->Minimized = false;
    PresentScene(*surfaces.Back);
    ASSERT_EQ(host->PresentCount, 1);
    ASSERT_NE(host->LastFrame, nullptr);
    EXPECT_TRUE(SameBlock(*host->LastFrame, 0, 0, *surfaces.Back, 0, 0, 594, 444));
}

TEST_F(Display, SceneIsComposedFromTheGameStateAlone) {
    Play({{8, 8}, {9, 9}});
    DrawScene(surfaces, front, game);
    Surface first(594, 444);
    BltFast(first, 0, 0, *surfaces.Back, Rect{0, 0, 594, 444}, false);
    // Garbage on every working surface must not show through the next frame.
    for (Surface* s : {surfaces.Back.get(), surfaces.Scratch.get(), surfaces.Work.get()})
        for (int y = 0; y < s->Height(); y += 3)
            for (int x = 0; x < s->Width(); x += 2) s->SetPixel(x, y, RGB(x & 255, 77, y & 255));
    DrawScene(surfaces, front, game);
    EXPECT_TRUE(SameBlock(*surfaces.Back, 0, 0, first, 0, 0, 594, 444));
}

}  // namespace

namespace {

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
    const auto small = PngOf(Surface(100, 50));
    EXPECT_THROW(SpriteSheetFromPng(small.data(), small.size()), std::runtime_error);
    Surface full(730, 459);
    full.SetPixel(729, 458, RGB(1, 2, 3));
    const auto png = PngOf(full);
    const auto sheet = SpriteSheetFromPng(png.data(), png.size());
    EXPECT_EQ(sheet->GetPixel(729, 458), RGB(1, 2, 3));
    EXPECT_TRUE(sheet->KeyBlack);
}

}  // namespace
