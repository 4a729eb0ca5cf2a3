// The game record: the two player types and every move in numbered pairs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/position.h"

namespace tumik {

// Player-type codes, shared by the record, the computer player, the settings and both files.
enum PlayerType : std::int32_t { AIEasy = 0, AIMedium = 1, AIStrong = 2, Human = 3 };
extern const std::array<std::string, 4> PlayerTypeNames;   // by PlayerType
// The name of type, or an empty one for a code that is no player type.
const std::string& PlayerTypeName(std::int32_t type);
// How a name is matched to the player types' names: as written, or in any letter case.
enum class LetterCase { Exact, Any };
// The player type whose name is name; none if none.
std::optional<PlayerType> PlayerTypeNamed(std::string_view name, LetterCase letters);

// One numbered pair: X's move and O's answer, either of them still empty.
struct MovePair {
    std::optional<Cell> xHalf;
    std::optional<Cell> oHalf;
    std::int16_t number = 0;
};

class GameRecord {
public:
    void AddMove();
    // Records cell in the last pair for the side to move in pos; call before playing it.
    void AddTurn(const Position& pos, const Cell& cell);
    void Init(PlayerType xType, PlayerType oType);

    PlayerType xPlayer = Human;
    PlayerType oPlayer = AIMedium;
    std::vector<MovePair> moves;   // pair i is moves[i - 1]
};

// Every recorded half of list in playing order, X's first.
std::vector<Cell> RecordedMarks(const GameRecord& list);

// Records cell for the side to move in pos, plays it there, and opens the next pair after
// O's half: one mark of a game as the game itself records it.
void PlayAndRecord(GameRecord& record, Position& pos, const Cell& cell);

// Clears pos and plays every recorded half of list into it in order. Returns 0 when all
// of them could be played, else the number of the pair whose move is off the board, on
// an occupied cell or after the game had ended; pos then holds the moves before it.
int ReplayRecord(const GameRecord& list, Position& pos);

// Empties an ordered collection.
template <class T>
void ClearCollection(std::vector<T>& coll) {
    coll.clear();
}

}  // namespace tumik
