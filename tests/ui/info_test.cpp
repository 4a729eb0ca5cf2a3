#include "ui_fixture.h"

#include "display/info_window.h"

namespace tumik {

namespace {

using Info = UiTest;

TEST_F(Info, DraggingTheTextStopsAtBothEnds) {
    front.activeWindow = InfoWindow;
    front.infoScroll = 630;
    const Point start{200, 200};
    Press(start);
    ASSERT_EQ(front.mouse.drag, DragKind::InfoText);
    struct Step {
        int dy, scroll;
    } steps[] = {{-100, 730}, {-5000, 1230}, {37, 593}, {5000, 0}, {0, 630}};
    for (const Step& s : steps) {
        MoveTo(Point{start.x, start.y + s.dy});
        EXPECT_EQ(front.infoScroll, s.scroll) << s.dy;
    }
    Release(start);
    EXPECT_EQ(front.mouse.drag, DragKind::None);
    // Without a drag the page offset stands as it is.
    front.infoScroll = 990;
    DrawInfoWindow(*surfaces.back, *surfaces.work, front, *surfaces.sprite);
    EXPECT_EQ(front.infoScroll, 990);
}

}  // namespace

}  // namespace tumik
