/*
 * Checks the moves list and the player panel by drawing them and comparing pixels. The list tests
 * fill game.record with numbered pairs, set or reset the scroll offset in front, draw, and compare
 * the scratch surface and the view on the back surface with lines drawn here by hand. A line is 15
 * pixels high and the view 135, so nine lines fill it and the largest offset is 15 times the pairs
 * minus 135. The panel tests change game or front and probe the redrawn panel and the labels
 * around the board.
 */
#include <string>

#include "fixture.h"

namespace tumik {

namespace {

// Record must run before TextsOf, which reads the record back; ExpectLines then looks at what the
// last DrawMovesList left on the scratch surface.
class MovesList : public Frame {
protected:
    // n pairs with both halves, then, when open, one pair holding only its number.
    void Record(int n, bool open) {
        game.record.Init(Human, Human);
        game.record.moves.clear();
        for (int i = 1; i <= n + (open ? 1 : 0); ++i) {
            game.record.AddMove();
            // The extra pair keeps its number and gets no halves, which is how TextsOf recognises
            // it.
            if (i > n) break;
            MovePair& m = game.record.moves.back();
            // The cells only have to lie on the board and give varied names: pair 20 gets (6, 2)
            // and (6, 15). The second halves repeat after 15 pairs, so the record is no playable
            // game.
            m.xHalf = Cell{1 + i % 15, 1 + (i / 15) % 15};
            m.oHalf = Cell{1 + (i * 7) % 15, 15};
        }
    }
    // The list's lines as they should be on the scratch surface, first line at the top.
    void ExpectLines(int first, int last, const std::vector<std::array<std::string, 3>>& texts) {
        Surface want(410, 410);
        SetFontFace(want.font, "Courier", 10, true, false);
        want.foreColor = Rgb(255, 255, 255);
        // first and last count from 1. The first line lands at y 0 whatever its number, as the
        // scratch surface starts with the first line in view.
        for (int i = first, y = 0; i <= last; ++i, y += 15) {
            const auto& t = texts[i - 1];
            DrawText(want, 0, y, t[0]);
            DrawText(want, 40, y, t[1]);
            DrawText(want, 70, y, t[2]);
        }
        // The block is ten lines high, since an offset between two lines can bring ten into view.
        // Rows after the last line must match rows on which nothing was drawn.
        EXPECT_TRUE(SameBlock(*surfaces.scratch, 0, 0, want, 0, 0, 100, 150)) << "lines " << first << ".." << last;
    }
    static std::string Name(int column, int row) {
        std::string text(1, 'a');
        text[0] = static_cast<char>('a' + column - 1);
        return text.append(std::to_string(row));
    }
    std::vector<std::array<std::string, 3>> TextsOf(int n, bool open) {
        std::vector<std::array<std::string, 3>> texts;
        for (const MovePair& m : game.record.moves) {
            // The padding brings every number below 1000 to five characters: 7 gets a point and
            // three spaces, 42 two spaces, 105 one.
            std::string num = std::to_string(m.number) + (m.number < 10 ? ".   " : m.number < 100 ? ".  " : ". ");
            // A pair with an x half is taken to have an o half as well, which Record guarantees.
            if (!m.xHalf) texts.push_back({num, "", ""});
            else texts.push_back({num, Name(m.xHalf->x, m.xHalf->y), Name(m.oHalf->x, m.oHalf->y)});
        }
        EXPECT_EQ(static_cast<int>(texts.size()), n + open);
        return texts;
    }
};

TEST_F(MovesList, APairIsBroughtIntoViewByTheLeastScroll) {
    struct Case {
        const char* name;
        int pairs, scroll, pair, want;
    } cases[] = {
        {"in view stays", 20, 90, 8, 90},
        {"the top line in view", 20, 90, 7, 90},
        {"above: to the top line", 20, 90, 3, 30},
        {"the bottom line in view", 20, 90, 15, 90},
        {"below: to the bottom line", 20, 90, 16, 105},
        {"the last pair", 20, 0, 20, 165},
        {"a list that fits", 5, 0, 5, 0},
        {"a kept offset beyond the list", 12, 999, 1, 0},
    };
    for (const Case& c : cases) {
        Record(c.pairs, false);
        EXPECT_EQ(ScrollShowingPair(c.scroll, game.record, c.pair), c.want) << c.name;
    }
}

TEST_F(MovesList, ResetScrollsTheLastLineToTheBottom) {
    // Up to nine pairs fit without scrolling, then each further one adds a line: 11 * 15 - 135 =
    // 30 and 120 * 15 - 135 = 1665.
    const std::pair<int, int> cases[] = {{1, 0}, {9, 0}, {10, 15}, {11, 30}, {120, 1665}};
    for (auto [pairs, scroll] : cases) {
        Record(pairs, false);
        ResetMovesListScroll(front, game.record);
        EXPECT_EQ(front.movesListScroll, scroll) << pairs;
        EXPECT_EQ(MovesListExtent(game.record).content, 15 * pairs);
        EXPECT_EQ(MovesListExtent(game.record).view, 135);
    }
}

TEST_F(MovesList, ShowsTheLinesInViewWithAlignedColumns) {
    struct Case {
        int pairs;
        bool open;
        int first, last;
    };
    // A new game, a short game with an open pair, ten pairs scrolled by one line, and
    // numbers from 100 on.
    const Case cases[] = {{0, true, 1, 1}, {5, true, 1, 6}, {10, false, 2, 10}, {104, true, 97, 105}};
    for (const Case& c : cases) {
        Record(c.pairs, c.open);
        const auto texts = TextsOf(c.pairs, c.open);
        ResetMovesListScroll(front, game.record);
        DrawPlayerPanel(*surfaces.back, front, game, *surfaces.sprite);
        Surface want(WindowWidth, WindowHeight);
        // The panel must be copied before the list is drawn, as this copy becomes the expected
        // picture once the scratch lines are laid over it.
        CopyRect(want, 0, 0, *surfaces.back, Rect{0, 0, WindowWidth, WindowHeight}, false);
        DrawMovesList(*surfaces.back, *surfaces.scratch, front, game);
        ExpectLines(c.first, c.last, texts);
        // The view shows the scratch lines shifted by the scroll, keyed over the panel art.
        const int top = front.movesListScroll - 15 * (c.first - 1);
        CopyRect(want, 480, 272, *surfaces.scratch, Rect{0, top, 100, top + 135}, true);
        // Ten pixels beyond the view on each side are compared too, so text spilling over its
        // edges fails.
        EXPECT_TRUE(SameBlock(*surfaces.back, 470, 262, want, 470, 262, 120, 155)) << c.pairs;
    }
}

TEST_F(MovesList, TheWhiteTextHasNoDarkFringeOnThePanel) {
    Record(8, true);
    DrawPlayerPanel(*surfaces.back, front, game, *surfaces.sprite);
    Surface panel(WindowWidth, WindowHeight);
    CopyRect(panel, 0, 0, *surfaces.back, Rect{0, 0, WindowWidth, WindowHeight}, false);
    DrawMovesList(*surfaces.back, *surfaces.scratch, front, game);
    int text = 0, darker = 0;
    for (int y = 272; y < 272 + 135; ++y)
        for (int x = 480; x < 580; ++x) {
            const std::uint32_t got = surfaces.back->GetPixel(x, y), below = panel.GetPixel(x, y);
            text += got != below;
            // Each shift picks one 8-bit colour channel. Laying white over the panel can only
            // raise it, so a channel that falls by more than one level means a dark edge around
            // the letters.
            for (int shift = 0; shift < 24; shift += 8) darker += int((got >> shift) & 255) < int((below >> shift) & 255) - 1;
        }
    // Without this the darker count would also be 0 for a list that was not drawn at all.
    EXPECT_GT(text, 500);
    EXPECT_EQ(darker, 0);
}

// The offsets a drag leaves (tests/ui follows the pointer to them), also between lines.
TEST_F(MovesList, TheViewShowsTheLinesFromAnyOffsetInTheList) {
    struct Case {
        int pairs, scroll;
    };
    const Case cases[] = {{20, 135}, {20, 165}, {20, 93}, {20, 0}, {9, 0}, {10, 15}};
    for (const Case& c : cases) {
        Record(c.pairs, false);
        front.movesListScroll = static_cast<std::int16_t>(c.scroll);
        DrawMovesList(*surfaces.back, *surfaces.scratch, front, game);
        EXPECT_EQ(ShownMovesListScroll(front.movesListScroll, game.record), c.scroll) << c.pairs << " pairs";
        const int first = c.pairs <= 9 ? 1 : c.scroll / 15 + 1;
        ExpectLines(first, std::min(first + 9, c.pairs), TextsOf(c.pairs, false));
    }
}

TEST_F(MovesList, AStaleOffsetIsBroughtBackIntoTheList) {
    Record(12, false);
    // Twelve pairs are 180 pixels high, so the largest offset is 180 - 135 = 45, and 400 has to
    // come back to that.
    front.movesListScroll = 400;
    DrawMovesList(*surfaces.back, *surfaces.scratch, front, game);
    EXPECT_EQ(ShownMovesListScroll(front.movesListScroll, game.record), 45);
}

class Panel : public Frame {};

TEST_F(Panel, SideToMoveIndicator) {
    InstallPatternSheet(surfaces);   // the panel art holds none of the symbols' colours
    for (bool panelShowsX : {true, false}) {
        game.panelShowsX = panelShowsX;
        DrawPlayerPanel(*surfaces.back, front, game, *surfaces.sprite);
        EXPECT_EQ(At(468, 279) == Rgb(0, 255, 0), panelShowsX);
        EXPECT_EQ(At(472, 280) == Rgb(120, 120, 255), !panelShowsX);
    }
    EXPECT_EQ(At(473, 228), Rgb(0, 255, 0));
    EXPECT_EQ(At(478, 242), Rgb(100, 100, 255));
}

TEST_F(Panel, SettingsWindowKeepsTheRunningPlayers) {
    // The panel of a running Human-against-"AI strong" game...
    game.record.xPlayer = Human;
    game.record.oPlayer = AIStrong;
    DrawPlayerPanel(*surfaces.back, front, game, *surfaces.sprite);
    Surface running(594, 444);
    CopyRect(running, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
    // ...stays while the settings window has changed the types but not confirmed them.
    front.saved.xPlayer = Human;
    front.saved.oPlayer = AIStrong;
    game.record.xPlayer = AIEasy;
    game.record.oPlayer = Human;
    front.activeWindow = SettingsWindow;
    DrawPlayerPanel(*surfaces.back, front, game, *surfaces.sprite);
    // While the settings window is open the panel takes the types from front.saved, not from the
    // edited record. Back at MainBar it follows the record again.
    EXPECT_TRUE(SameBlock(*surfaces.back, 444, 215, running, 444, 215, 150, 35));
    front.activeWindow = MainBar;
    DrawPlayerPanel(*surfaces.back, front, game, *surfaces.sprite);
    EXPECT_FALSE(SameBlock(*surfaces.back, 444, 215, running, 444, 215, 150, 35));
}

TEST_F(Panel, CoordinateLabelsAroundTheBoard) {
    DrawScene(surfaces, front, game, Pointer());
    struct Label {
        const char* text;
        int x, y;
    };
    // Labels step by 25 pixels like the cells: h stands at 45 + 7 * 25 = 220 and 9 at 40 + 8 * 25
    // = 240. Two-digit rows start 4 pixels further left, at 18 instead of 22 and 412 instead of
    // 416.
    const Label labels[] = {{"a", 45, 18}, {"h", 220, 412}, {"1", 22, 40}, {"9", 416, 240}, {"10", 18, 265},
                            {"12", 412, 315}};
    for (const Label& l : labels) {
        Surface want(594, 444);
        SetFontFace(want.font, "Courier", 9, true, false);
        want.foreColor = Rgb(255, 255, 255);
        DrawText(want, l.x, l.y, l.text);
        EXPECT_TRUE(SameBlock(*surfaces.back, l.x, l.y, want, l.x, l.y, 11, 13)) << l.text;
        // A label that draws nothing would match an equally empty spot, so some lit pixels are
        // required.
        int lit = 0;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 11; ++x) lit += want.GetPixel(l.x + x, l.y + y) != 0;
        EXPECT_GT(lit, 3) << l.text;
    }
}

}  // namespace

}  // namespace tumik
