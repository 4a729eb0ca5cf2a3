#include <gtest/gtest.h>

#include "game/game.h"
#include "support/boards.h"

namespace {

// The end sound goes by the mark on the cell the end test stopped at: the winner's after a
// five, the last cell's (O's corner here) after a drawn full board.
TEST(EndMark, IsTheWinnersMarkOrTheDrawnBoardsLastCell) {
    const struct {
        const char* Name;
        int Winner;   // -1 X has five, +1 O has five, 0 the drawn full board
        int Expected;
    } cases[] = {{"X five", -1, -1}, {"O five", 1, 1}, {"draw", 0, 1}};
    for (const auto& c : cases) {
        GameState game;
        if (c.Winner == 0) {
            for (const c_Turn& t : boards::DrawGameMoves()) game.Position.MakeFrom(game.Position, t);
            ASSERT_EQ(game.Position.CheckEnd().code, EndCode::Draw) << c.Name;
            ASSERT_EQ(game.Position.Field(15, 15), 1) << c.Name;   // the corner is O's
        } else {
            boards::Place(game.Position, {{3, 4, 1, 1, 5, c.Winner}});
            ASSERT_TRUE(game.Position.CheckEnd().Five()) << c.Name;
        }
        SetWinnerFrom(game, game.Position.CheckEnd());
        EXPECT_EQ(EndMark(game), c.Expected) << c.Name;
    }
}

TEST(EndMark, IsNoneBeforeTheGameEnded) { EXPECT_EQ(EndMark(GameState{}), 0); }

}  // namespace
