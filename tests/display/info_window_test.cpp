#include "display/info_window.h"
#include "fixture.h"

namespace {

class InfoWindowText : public Frame {};

TEST_F(InfoWindowText, APictureFromAboveShowsOnlyItsLowerPart) {
    // The view starts at line 6: picture 1 (line 3, 64 high) is cut by 40 rows.
    Front().InfoScroll = 75;
    DrawInfoText(BackSurface(), WorkSurface(), Front(), SpriteSurface());
    const std::uint32_t frame = RGB(250, 250, 150);
    const HelpPicture& pic = Front().HelpPictures[0];
    const int middle = pic.X + 30;
    EXPECT_EQ(WorkSurface().GetPixel(middle, 23), frame);   // bottom edge of the frame
    EXPECT_NE(WorkSurface().GetPixel(middle, 24), frame);
    EXPECT_EQ(WorkSurface().GetPixel(pic.X, 10), frame);   // left edge from the top of the view
}

TEST_F(InfoWindowText, TheViewShowsTheTextFromTheOffset) {
    // The view's rows are the text's rows from Front().InfoScroll on, whatever the offset in a line.
    for (std::int16_t scroll : {0, 1004, 1230}) {
        Front().InfoScroll = scroll;
        DrawInfoText(BackSurface(), WorkSurface(), Front(), SpriteSurface());
        const int first = scroll / 15 + 1;
        int differ = 0;
        for (int y = 0; y < 255; ++y)
            for (int x = 100; x < 365; ++x) {
                const std::uint32_t text = WorkSurface().GetPixel(x, scroll - (first - 1) * 15 + y);
                if (text != 0) differ += BackSurface().GetPixel(35 + x, 88 + y) != text;
            }
        EXPECT_EQ(differ, 0) << scroll;
    }
}

}  // namespace
