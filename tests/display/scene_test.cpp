/*
 * Draws whole scenes and checks pixels or blocks of them: grid, frame, marks, hover highlight,
 * hint marker, pop-up window and the outline around a winning five. Most tests set game and front,
 * call DrawScene and read the back surface through At. To test one layer alone, the scene is first
 * drawn without it and copied, and the two pictures are compared. The board covers pixels 35 to
 * 409 in x and y, 15 cells of 25 pixels. The outline's arcs are also checked as plain numbers,
 * apart from any drawing.
 */
#include "display/win_outline.h"
#include "fixture.h"

namespace tumik {

namespace {

// The last move's mark and the winning outline share this colour, so a probe for one has to keep
// clear of the other.
constexpr std::uint32_t White = Rgb(255, 255, 255);
constexpr std::uint32_t Grid = Rgb(180, 180, 200);

class Scene : public Frame {};

TEST_F(Scene, GridLinesStandLeftOfTheCellBoundaries) {
    InstallPatternSheet(surfaces);   // no tile pixel has the grid colour
    DrawScene(surfaces, front, game, Pointer());
    // Fifteen cells have 14 lines between them. Cell 2 starts at 35 + 25 = 60: the vertical line
    // is the last pixel column before it, 59, while the horizontal line is the first pixel row of
    // the cell below, 60.
    for (int k = 0; k <= 13; ++k) {
        // Probes at the middle of an empty cell's side, away from the crossings.
        EXPECT_EQ(At(59 + 25 * k, 47), Grid) << "vertical " << k;
        EXPECT_EQ(At(47, 60 + 25 * k), Grid) << "horizontal " << k;
        // The pixel on the other side of the boundary must be free of the grid colour, which fixes
        // the side on which each line stands.
        EXPECT_NE(At(60 + 25 * k, 47), Grid) << k;
        EXPECT_NE(At(47, 59 + 25 * k), Grid) << k;
    }
}

TEST_F(Scene, BoardHasThreeOutlines) {
    DrawScene(surfaces, front, game, Pointer());
    // The distance counts outwards from the board's outermost pixels: 0 lies on 35 and 409
    // themselves, 2 on 33 and 411.
    const std::pair<int, std::uint32_t> rings[] = {
        {0, Rgb(150, 150, 80)}, {1, Rgb(250, 250, 150)}, {2, Rgb(150, 150, 150)}};
    for (auto [d, colour] : rings) {
        EXPECT_EQ(At(35 - d, 200), colour) << d;
        EXPECT_EQ(At(409 + d, 200), colour) << d;
        EXPECT_EQ(At(200, 35 - d), colour) << d;
        EXPECT_EQ(At(200, 409 + d), colour) << d;
    }
}

TEST_F(Scene, FrameAndBoardPiecesComeFromTheirSheetRectangles) {
    InstallPatternSheet(surfaces);
    DrawScene(surfaces, front, game, Pointer());
    struct Copy {
        int sx, sy, x, y;
    };
    // Pixels away from later layers: frame corners and edges, board tiles off the grid.
    const Copy copies[] = {
        {3, 3, 3, 3},          {40, 5, 310, 5},       {170, 4, 439, 4},       {5, 40, 5, 310},
        {5, 170, 5, 440},      {40, 165, 130, 435},   {110, 165, 380, 435},   {170, 131, 439, 400},
        {125, 150, 394, 420},  {169, 40, 438, 130},   {169, 110, 438, 380},   {253, 3, 38, 38},
        {178, 3, 113, 38},     {178, 3, 38, 113},     {253, 3, 113, 113},
    };
    // Two board tiles alternate like a checkerboard in steps of 75 pixels: sheet pixel (253, 3)
    // shows at (38, 38) and (113, 113), and (178, 3) at (113, 38) and (38, 113).
    for (const Copy& c : copies) EXPECT_EQ(At(c.x, c.y), SheetPattern(c.sx, c.sy)) << c.x << "," << c.y;
}

TEST_F(Scene, MarksAndTheLastMoveMarker) {
    struct Case {
        std::vector<Cell> moves;
        std::optional<Cell> whiteX, whiteO;
    };
    // Moves alternate, X first, and just the latest one is white. After three moves that is the X
    // at (3, 12), while the X at (8, 8) is green and the O at (9, 8) blue.
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{{8, 8}}, Cell{8, 8}, std::nullopt},
        {{{8, 8}, {9, 8}}, std::nullopt, Cell{9, 8}},
        {{{8, 8}, {9, 8}, {3, 12}}, Cell{3, 12}, std::nullopt},
    };
    for (const Case& c : cases) {
        ResetGame(game);
        Play(c.moves);
        DrawScene(surfaces, front, game, Pointer());
        for (size_t i = 0; i < c.moves.size(); ++i) {
            const Cell T = c.moves[i];
            const bool isX = i % 2 == 0;
            // An empty optional equals no cell, so nullopt means that no mark of that side is
            // white.
            const bool last = isX ? T == c.whiteX : T == c.whiteO;
            const std::uint32_t colour = last ? White : isX ? Rgb(0, 255, 0) : Rgb(0, 0, 255);
            // An X's strokes cross at the centre; an O's ring passes 10 pixels right of it.
            const int px = CellCentre(T.x) + (isX ? 0 : 10), py = CellCentre(T.y);
            EXPECT_EQ(At(px, py), colour) << "move " << i << " of " << c.moves.size();
        }
        // The count stays inside the board because the coordinate labels around it are white as
        // well.
        int white = 0;
        for (int y = 35; y < 410; ++y)
            for (int x = 35; x < 410; ++x) white += At(x, y) == White;
        EXPECT_EQ(white > 0, c.whiteX || c.whiteO) << c.moves.size();
    }
}

TEST_F(Scene, HoverDarkensTheColumnAndRowByAnd) {
    Play({{4, 6}});
    DrawScene(surfaces, front, game, Pointer());
    Surface before(594, 444);
    // This copy holds the scene without the highlight; the probes expect its pixels ANDed with a
    // mask.
    CopyRect(before, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
    front.mouse.hover = Cell{7, 3};
    DrawScene(surfaces, front, game, Pointer());
    // 224 clears the low five bits of a channel, and edge spares green. The grid colour (180, 180,
    // 200) becomes (160, 160, 192) under fill and (160, 180, 192) under edge.
    constexpr std::uint32_t fill = Rgb(224, 224, 224), edge = Rgb(224, 255, 224);
    struct Probe {
        int x, y;
        std::uint32_t mask;
    };
    const int col = CellEdge(7), row = CellEdge(3);
    // The first probe can tell the two masks apart only if it starts from the grid colour, so that
    // is made certain here.
    ASSERT_EQ(before.GetPixel(col + 24, 300), Grid);
    // Probes on grid lines: their green has the low bits that tell fill from edge.
    const Probe probes[] = {
        {col + 24, 300, edge},       // column strip, right edge
        {col + 10, 310, fill},       // column strip, inside
        {84, row, edge},             // row strip, top edge
        {84, row + 10, fill},        // row strip, inside
        {col + 24, row + 10, edge & fill},   // hovered cell: column edge, then row fill
        {col + 10, row, fill & edge},        // hovered cell: column fill, then row edge
    };
    // Where the strips cross, both masks apply. Clearing the same bits twice changes nothing more,
    // so green goes from 180 to 160 and stays there, whichever strip is drawn first.
    for (const Probe& p : probes) {
        EXPECT_EQ(At(p.x, p.y), before.GetPixel(p.x, p.y) & p.mask) << p.x << "," << p.y;
    }
    // Outside both strips nothing changes, the white marker included.
    for (Point p : {Point{CellCentre(4), CellCentre(6)}, Point{col - 1, 300}, Point{col + 25, 300}, Point{100, row - 1}})
        EXPECT_EQ(At(p.x, p.y), before.GetPixel(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(Scene, NoHoverHighlightWhenTheBoardIsNotInPlay) {
    struct Case {
        std::optional<Cell> hover;
        int phase, window;
        DragKind drag;
        bool lit;
    };
    // The highlight needs phase 1, window 0, a hovered cell with both coordinates within 1 to 15,
    // and no drag of the list or the text. Dragging the window itself does not hide it. Each unlit
    // case breaks one of these conditions alone.
    const Case cases[] = {
        {Cell{5, 5}, 1, 0, DragKind::None, true},      {std::nullopt, 1, 0, DragKind::None, false},
        {Cell{16, 5}, 1, 0, DragKind::None, false},    {Cell{5, 16}, 1, 0, DragKind::None, false},
        {Cell{5, 5}, 2, 0, DragKind::None, false},     {Cell{5, 5}, 0, 0, DragKind::None, false},
        {Cell{5, 5}, 3, 0, DragKind::None, false},     {Cell{5, 5}, 1, 1, DragKind::None, false},
        {Cell{5, 5}, 1, 3, DragKind::None, false},     {Cell{5, 5}, 1, 0, DragKind::MovesList, false},
        {Cell{5, 5}, 1, 0, DragKind::InfoText, false}, {Cell{5, 5}, 1, 0, DragKind::Window, true},
    };
    for (const Case& c : cases) {
        game.phase = static_cast<GamePhaseCode>(c.phase);
        front.activeWindow = static_cast<WindowCode>(c.window);
        front.mouse.drag = c.drag;
        // The plain scene is drawn under the same phase, window and drag, so only the highlight
        // can make the two pictures differ.
        front.mouse.hover.reset();
        DrawScene(surfaces, front, game, Pointer());
        Surface plain(594, 444);
        CopyRect(plain, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
        front.mouse.hover = c.hover;
        DrawScene(surfaces, front, game, Pointer());
        EXPECT_EQ(!SameBlock(*surfaces.back, 35, 35, plain, 35, 35, 375, 375), c.lit)
            << (c.hover ? std::to_string(c.hover->x) + "," + std::to_string(c.hover->y) : "none") << " phase " << c.phase
            << " window " << c.window;
    }
}

TEST_F(Scene, TheHintMarkerIsARingInsideItsEmptyCellAlone) {
    constexpr std::uint32_t Magenta = Rgb(255, 0, 255);
    Play({{8, 8}, {9, 9}});
    // The second case hovers another cell of the hinted column, so the column strip runs over the
    // marker and its colour becomes (224, 0, 224).
    struct Case {
        const char* name;
        Cell hint;
        std::optional<Cell> hover;
        bool ring;
        std::uint32_t colour;   // of the ring's pixels
    } cases[] = {
        {"an empty cell", {4, 6}, std::nullopt, true, Magenta},
        {"under the highlight", {4, 6}, Cell{4, 2}, true, Magenta & Rgb(224, 224, 224)},
        {"a corner cell", {15, 15}, std::nullopt, true, Magenta},
        {"an occupied cell", {9, 9}, std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        front.mouse.hover = c.hover;
        // The hint of the case before has to go first, or the reference picture would already
        // contain a marker.
        front.hint.reset();
        DrawScene(surfaces, front, game, Pointer());
        Surface plain(594, 444);
        CopyRect(plain, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
        front.hint = MoveHint{Hint{c.hint}, true};
        DrawScene(surfaces, front, game, Pointer());
        const Rect cell = MarkArea(c.hint);
        // changed counts differing pixels within the hinted cell, outside those in the rest of the
        // window, status line included, and other those that lack the ring's colour. For an
        // occupied cell all three must be 0.
        int changed = 0, outside = 0, other = 0;
        for (int y = 0; y < 444; ++y)
            for (int x = 0; x < 594; ++x) {
                if (At(x, y) == plain.GetPixel(x, y)) continue;
                const bool inside = x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
                ++(inside ? changed : outside);
                other += At(x, y) != c.colour;
            }
        EXPECT_EQ(outside, 0) << c.name;
        EXPECT_EQ(other, 0) << c.name;
        EXPECT_EQ(changed > 0, c.ring) << c.name;
        if (!c.ring) continue;
        // A ring of radius 5 about the cell's centre, hollow.
        const int cx = CellCentre(c.hint.x), cy = CellCentre(c.hint.y);
        for (const Point p : {Point{cx + 5, cy}, Point{cx - 5, cy}, Point{cx, cy + 5}, Point{cx, cy - 5}})
            EXPECT_EQ(At(p.x, p.y), c.colour) << c.name << " " << p.x << "," << p.y;
        // An unchanged centre shows that the ring is hollow, and the unchanged pixel 7 to the
        // right limits how far the pen reaches.
        EXPECT_EQ(At(cx, cy), plain.GetPixel(cx, cy)) << c.name;
        EXPECT_EQ(At(cx + 7, cy), plain.GetPixel(cx + 7, cy)) << c.name;
    }
}

TEST_F(Scene, PopUpWindowCoversTheMarksAndTheStatusLineComesLast) {
    Play({{8, 8}});
    front.activeWindow = SoundWindow;
    DrawScene(surfaces, front, game, Pointer());
    // As the last move, the mark at (8, 8) would be white here if the window did not cover it.
    EXPECT_NE(At(CellCentre(8), CellCentre(8)), White);
    Surface open(594, 444);
    CopyRect(open, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
    // Drawing the status line once more must change nothing. Had DrawScene put another layer over
    // it, the second drawing would bring up a difference.
    DrawStatusLine(*surfaces.back, StatusLookOf(front, game, [this] { return Pointer(); }), *surfaces.sprite);
    EXPECT_TRUE(SameBlock(*surfaces.back, 0, 0, open, 0, 0, 594, 444));
}

TEST(WinOutline, DownRightFromTheCornerCell) {
    // The first two arguments are the centre of the five's first cell, and 3 is the direction down
    // to the right. The fifth cell's centre is then 48 + 4 * 25 = 148 on both axes.
    const auto arcs = DiagonalOutline(48, 48, 3);
    auto centre = [](const OutlineArc& a) { return Point{(a.left + a.right) / 2, (a.top + a.bottom) / 2}; };
    auto same = [](ArcPoint p, int x, int y) { return p.x == x && p.y == y; };
    // Side arc, start cap, end cap, other side: A, A', B, B' shared end to end.
    EXPECT_TRUE(same(arcs[0].start, 165, 142) && same(arcs[0].end, 54, 31));
    EXPECT_TRUE(same(arcs[1].start, 54, 31) && same(arcs[1].end, 31, 54));
    EXPECT_TRUE(same(arcs[2].start, 142, 165) && same(arcs[2].end, 165, 142));
    EXPECT_TRUE(same(arcs[3].start, 31, 54) && same(arcs[3].end, 142, 165));
    // A side arc is a shallow piece of a large circle. From its centre (-26, 222), A lies 80
    // across and 191 up, and B 191 across and 80 up; both are sqrt(80 * 80 + 191 * 191) = 207.08
    // away.
    EXPECT_EQ(centre(arcs[0]).x, -26);
    EXPECT_EQ(centre(arcs[0]).y, 222);
    EXPECT_EQ(centre(arcs[3]).x, 222);
    EXPECT_EQ(centre(arcs[3]).y, -26);
    EXPECT_EQ(arcs[0].right - arcs[0].left, 414);   // R = 207.08 each side of the centre
    // The caps belong to circles of radius 18 around the end cells' centres: 48 - 18 = 30, 48 + 18
    // = 66 and, at the far end, 148 - 18 = 130.
    EXPECT_EQ(arcs[1].left, 30);
    EXPECT_EQ(arcs[1].bottom, 66);
    EXPECT_EQ(arcs[2].left, 130);
}

TEST(WinOutline, DownLeftMirrorsDownRight) {
    // The five from column 5 down to the left is the mirror image x -> 196 - x of the
    // five from column 1 down to the right.
    const auto right = DiagonalOutline(48, 48, 3), left = DiagonalOutline(148, 48, 2);
    // 196 is 48 + 148, the sum of the two starting centres, so columns 1 and 5 change places while
    // y stays.
    auto mirrored = [](ArcPoint p) { return ArcPoint{static_cast<std::int16_t>(196 - p.x), p.y}; };
    const OutlineArc* pairs[4][2] = {
        {&left[0], &right[0]}, {&left[1], &right[1]}, {&left[2], &right[2]}, {&left[3], &right[3]}};
    for (auto& pr : pairs) {
        const OutlineArc &l = *pr[0], &r = *pr[1];
        // Mirroring swaps a rectangle's sides, so each left edge comes from the partner's right.
        // The first cap, for instance, has left 30 in one five and right 196 - 30 = 166 in the
        // other.
        EXPECT_EQ(l.left, 196 - r.right);
        EXPECT_EQ(l.right, 196 - r.left);
        EXPECT_EQ(l.top, r.top);
        EXPECT_EQ(l.bottom, r.bottom);
        // A mirror turns counterclockwise into clockwise: start and end change places.
        EXPECT_EQ(l.start.x, mirrored(r.end).x);
        EXPECT_EQ(l.start.y, mirrored(r.end).y);
        EXPECT_EQ(l.end.x, mirrored(r.start).x);
        EXPECT_EQ(l.end.y, mirrored(r.start).y);
    }
}

class Outline : public Frame {};

TEST_F(Outline, DiagonalOutlinesPassThroughTheirJoints) {
    struct Case {
        std::vector<Cell> moves;
        int direction;
        std::vector<Point> joints;
    };
    // Down to the right from cell (1, 1), and its mirror image down to the left from (5, 1).
    const Case cases[] = {
        {{{1, 1}, {1, 9}, {2, 2}, {2, 9}, {3, 3}, {3, 9}, {4, 4}, {4, 9}, {5, 5}},
         3,
         {{54, 31}, {31, 54}, {165, 142}, {142, 165}}},
        {{{5, 1}, {1, 9}, {4, 2}, {2, 9}, {3, 3}, {3, 9}, {2, 4}, {4, 9}, {1, 5}},
         2,
         {{142, 31}, {165, 54}, {31, 142}, {54, 165}}},
    };
    for (const Case& c : cases) {
        ResetGame(game);
        Play(c.moves);
        const EndResult end = game.position.CheckEnd();
        ASSERT_EQ(end.code, EndCode::LastMoverFive);
        // The joints listed in a case hold for its direction alone, so a five found along another
        // line has to stop the test here.
        ASSERT_EQ(static_cast<int>(end.line.direction), c.direction);
        SetWinnerFrom(game, end);
        game.gameOver = true;
        game.phase = PhaseGameOver;
        DrawScene(surfaces, front, game, Pointer());
        // A joint is where one arc ends and the next begins: the pen covers it or a neighbour.
        for (Point p : c.joints) {
            bool white = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) white |= At(p.x + dx, p.y + dy) == White;
            EXPECT_TRUE(white) << c.direction << ": " << p.x << "," << p.y;
        }
    }
}

TEST_F(Outline, StraightFiveOutlinesAndNoneForADraw) {
    // A five in row 4, columns 11..15; O plays far away.
    Play({{11, 4}, {1, 12}, {12, 4}, {2, 12}, {13, 4}, {4, 12}, {14, 4}, {5, 12}, {15, 4}});
    const EndResult end = game.position.CheckEnd();
    ASSERT_EQ(end.code, EndCode::LastMoverFive);
    ASSERT_EQ(end.line.direction, LineDirection::Horizontal);
    SetWinnerFrom(game, end);
    game.gameOver = true;
    game.phase = PhaseGameOver;
    DrawScene(surfaces, front, game, Pointer());
    // The outline reaches 20 pixels past the centres of the outer cells. For column 15 that is
    // about x 418, beyond the board's last pixel at 409, so it must not be clipped to the board.
    const int cy = CellCentre(4);
    auto whiteAt = [&](int x) { return At(x, cy) == White; };
    EXPECT_TRUE(whiteAt(417) || whiteAt(418));
    EXPECT_FALSE(whiteAt(421));
    EXPECT_TRUE(whiteAt(CellCentre(11) - 20) || whiteAt(CellCentre(11) - 19));

    Surface won(594, 444);
    CopyRect(won, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
    // The five is still in the position, but winner 0 means a draw and the outline must go: it
    // follows game.winner, not the marks on the board.
    game.winner = 0;
    DrawScene(surfaces, front, game, Pointer());
    EXPECT_FALSE(whiteAt(417) || whiteAt(418));
    game.gameOver = false;
    Surface playing(594, 444);
    CopyRect(playing, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
    game.gameOver = true;
    DrawScene(surfaces, front, game, Pointer());
    // Only the left 444 columns are compared, as the status line to their right has its own text
    // for a draw.
    EXPECT_TRUE(SameBlock(*surfaces.back, 0, 0, playing, 0, 0, 444, 444));
}

TEST_F(Outline, VerticalFiveOutline) {
    Play({{6, 2}, {1, 12}, {6, 3}, {2, 12}, {6, 4}, {4, 12}, {6, 5}, {5, 12}, {6, 6}});
    const EndResult end = game.position.CheckEnd();
    ASSERT_EQ(end.code, EndCode::LastMoverFive);
    ASSERT_EQ(end.line.direction, LineDirection::Vertical);
    SetWinnerFrom(game, end);
    game.gameOver = true;
    DrawScene(surfaces, front, game, Pointer());
    const int cx = CellCentre(6), cy = CellCentre(2);
    // The ellipse (cx - 20, cy - 20)-(cx + 20, cy + 120): its top and bottom on the axis.
    EXPECT_TRUE(At(cx, cy - 20) == White || At(cx, cy - 19) == White);
    // The centre of row 6 lies 4 * 25 = 100 below that of row 2, and 20 more gives the bottom
    // edge, which may fall on either of the two rows.
    EXPECT_TRUE(At(cx, cy + 119) == White || At(cx, cy + 120) == White);
    EXPECT_NE(At(cx, cy - 24), White);
}

}  // namespace

}  // namespace tumik
