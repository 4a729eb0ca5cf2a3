#include "display/info_window.h"
#include "fixture.h"

namespace tumik {

namespace {

class InfoWindowText : public Frame {};

TEST_F(InfoWindowText, APictureFromAboveShowsOnlyItsLowerPart) {
    // The view starts at line 6: picture 1 (line 3, 64 high) is cut by 40 rows.
    front.infoScroll = 75;
    DrawInfoText(*surfaces.back, *surfaces.work, front, *surfaces.sprite);
    const std::uint32_t frame = Rgb(250, 250, 150);
    const HelpPicture& pic = front.helpPictures[0];
    const int middle = pic.x + 30;
    EXPECT_EQ(surfaces.work->GetPixel(middle, 23), frame);   // bottom edge of the frame
    EXPECT_NE(surfaces.work->GetPixel(middle, 24), frame);
    EXPECT_EQ(surfaces.work->GetPixel(pic.x, 10), frame);   // left edge from the top of the view
}

TEST_F(InfoWindowText, TheViewShowsTheTextFromTheOffset) {
    // The view's rows are the text's rows from front.infoScroll on, whatever the offset in a line.
    for (std::int16_t scroll : {0, 1004, 1230}) {
        front.infoScroll = scroll;
        Surface want(WindowWidth, WindowHeight);
        CopyRect(want, 0, 0, *surfaces.back, Rect{0, 0, WindowWidth, WindowHeight}, false);
        DrawInfoText(*surfaces.back, *surfaces.work, front, *surfaces.sprite);
        // The text as drawn from its first line in view, keyed onto what lay below.
        const int top = scroll - (scroll / 15) * 15;
        CopyRect(want, 35, 88, *surfaces.work, Rect{0, top, 365, top + 255}, true);
        int differ = 0;
        for (int y = 88; y < 88 + 255; ++y)
            for (int x = 35; x < 35 + 365; ++x) differ += surfaces.back->GetPixel(x, y) != want.GetPixel(x, y);
        EXPECT_EQ(differ, 0) << scroll;
        int text = 0;
        for (int y = 0; y < 255; ++y)
            for (int x = 100; x < 365; ++x) text += surfaces.work->GetPixel(x, top + y) != 0;
        EXPECT_GT(text, 1000) << scroll;
    }
}

}  // namespace

}  // namespace tumik
