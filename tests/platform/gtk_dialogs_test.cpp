// Where a file dialog goes on the screen, worked out without a screen.
#include <gtest/gtest.h>

#include "platform/gtk_dialogs.h"

namespace tumik {

namespace {

// The size is cut to the work area first, then centred on the parent, and then pushed inside.
// Centring before the cut would use a size that the dialog does not get.
TEST(CentredDialog, ShrinksToTheWorkAreaAndCentresOnTheParentInsideIt) {
    const Rect screen{0, 0, 1280, 1024};
    const struct {
        const char* name;
        // A width and a height, not a position.
        Point wanted;
        Rect parent, workArea;
        Rect expected;
    } cases[] = {
        {"centred on the game", {720, 520}, {343, 290, 937, 734}, screen, {280, 252, 1000, 772}},
        {"a game off centre", {720, 520}, {0, 0, 594, 444}, screen, {0, 0, 720, 520}},
        {"kept inside at the far edge", {720, 520}, {900, 700, 1494, 1144}, screen, {560, 504, 1280, 1024}},
        {"a panel's work area", {720, 520}, {0, 0, 594, 444}, {0, 30, 1280, 1024}, {0, 30, 720, 550}},
        {"as large as the work area at most", {720, 520}, {0, 0, 1188, 888}, {0, 0, 640, 512}, {0, 0, 640, 512}},
        {"narrow but tall enough", {720, 520}, {100, 100, 500, 400}, {0, 0, 600, 900}, {0, 0, 600, 520}},
        {"a second monitor", {720, 520}, {1500, 100, 2094, 544}, {1280, 0, 2560, 1024}, {1437, 62, 2157, 582}},
    };
    for (const auto& c : cases) {
        // For the far edge, the parent's centre is (1197, 922), so the left edge would be 1197 -
        // 360 = 837 and the right 1557. Pushing it back to 1280 gives left 560, and the top
        // becomes 504 in the same way.
        const Rect got = CentredDialog(c.wanted, c.parent, c.workArea);
        EXPECT_EQ(got.left, c.expected.left) << c.name;
        EXPECT_EQ(got.top, c.expected.top) << c.name;
        EXPECT_EQ(got.right, c.expected.right) << c.name;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.name;
    }
}

}  // namespace

}  // namespace tumik
