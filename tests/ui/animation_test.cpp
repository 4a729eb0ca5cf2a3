#include "ui_fixture.h"

#include "display/animation.h"
#include "display/fixture.h"

namespace tumik {

namespace {

class Animation : public UiTest {
protected:
    // Pixels of the cell that differ from the frame the animation started from, whose cell
    // the animation keeps in work at the same place.
    int ChangedInCell(const Cell& cell) const;
    // Pixels anywhere in the frame that differ from start.
    int ChangedInFrame(const Surface& start) const;
};

int Animation::ChangedInCell(const Cell& cell) const {
    return DifferingPixels(*surfaces.back, *surfaces.work, MarkArea(cell));
}

int Animation::ChangedInFrame(const Surface& start) const {
    return DifferingPixels(*surfaces.back, start, WholeFrame);
}

TEST_F(Animation, TheXGrowsInTwentyStepsFromNothing) {
    std::vector<int> grown;
    int outside = 0;
    // The first step draws a line of length zero: the frame the animation starts from.
    Surface start(WindowWidth, WindowHeight);
    host->OnPresent = [&] {
        grown.push_back(ChangedInCell({15, 15}));
        if (grown.size() == 1) CopyRect(start, 0, 0, *surfaces.back, WholeFrame, false);
        outside += ChangedInFrame(start) - grown.back();
    };
    AnimateNewX(*host, surfaces, front, game, {15, 15});
    ASSERT_EQ(grown.size(), 20u);
    EXPECT_EQ(grown[0], 0);   // a line of length zero
    for (size_t i = 1; i < 10; ++i) EXPECT_GT(grown[i], grown[i - 1]) << i;
    // The second stroke crosses the first, where a step may add no pixel.
    for (size_t i = 10; i < 20; ++i) EXPECT_GE(grown[i], grown[i - 1]) << i;
    EXPECT_GT(grown[19], grown[10]);
    // The last picture stops 2 pixels short of the bottom-left corner (388, 408).
    EXPECT_EQ(surfaces.back->GetPixel(390, 406), Rgb(255, 255, 255));
    EXPECT_NE(surfaces.back->GetPixel(388, 408), Rgb(255, 255, 255));
    EXPECT_EQ(outside, 0);   // the strokes stay inside the corner cell
    EXPECT_EQ(game.phase, PhaseAnimation);
    EXPECT_EQ(game.position.markCount, 0);
}

TEST_F(Animation, TheOSweepsTenArcs) {
    std::vector<int> grown;
    host->OnPresent = [&] { grown.push_back(ChangedInCell({8, 8})); };
    AnimateNewO(*host, surfaces, front, game, {8, 8});
    ASSERT_EQ(grown.size(), 10u);
    EXPECT_GT(grown[0], 0);   // the first picture already shows 36 degrees
    for (size_t i = 1; i < grown.size(); ++i) EXPECT_GT(grown[i], grown[i - 1]) << i;
    // The last picture is the whole circle, round to the start point (cx + 10, cy).
    EXPECT_EQ(surfaces.back->GetPixel(213, 223), Rgb(255, 255, 255));
    EXPECT_EQ(surfaces.back->GetPixel(231, 226), Rgb(255, 255, 255));   // about 340 degrees
    EXPECT_EQ(game.phase, PhaseAnimation);
}

TEST_F(Animation, TheOEndsOnTheRingTheFinishedMarkShows) {
    AnimateNewO(*host, surfaces, front, game, {8, 8});
    Surface last(25, 25);
    CopyRect(last, 0, 0, *surfaces.back, Rect{210, 210, 235, 235}, false);
    // The frame after the move is recorded: the same O as the last-move marker.
    game.record.moves.front().xHalf = Cell{1, 1};
    game.record.moves.front().oHalf = Cell{8, 8};
    game.position.Field({1, 1}) = -1;
    game.position.Field({8, 8}) = 1;
    game.phase = PhaseHumanMove;
    DrawScene(surfaces, front, game, PointerInWindow(*host));
    int moved = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) moved += last.GetPixel(x, y) != surfaces.back->GetPixel(210 + x, 210 + y);
    EXPECT_EQ(moved, 0);
}

TEST_F(Animation, TheMarksTakeTheirMinimumTimeAlsoAcrossAClockWrap) {
    struct Case {
        bool x;
        std::uint32_t start, least;
    } cases[] = {{true, 1000, 270}, {true, 0xFFFFFFFFu - 100, 270}, {true, 0x7FFFFFFFu - 100, 270},
                 {false, 1000, 510}, {false, 0xFFFFFFFFu - 200, 510}};
    for (const Case& c : cases) {
        host->now = c.start;
        host->tickStep = 1;
        if (c.x)
            AnimateNewX(*host, surfaces, front, game, {8, 8});
        else
            AnimateNewO(*host, surfaces, front, game, {8, 8});
        const std::uint32_t spent = host->now - c.start;
        EXPECT_GE(spent, c.least) << c.start;
        EXPECT_LE(spent, c.least + 20) << c.start;
    }
}

}  // namespace

}  // namespace tumik
