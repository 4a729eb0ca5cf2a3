// The game record: the two player types and every move in numbered pairs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/position.h"

// Player-type codes, shared by the record, the computer player, the settings and both files.
enum PlayerType : std::int32_t { AIEasy = 0, AIMedium = 1, AIStrong = 2, Human = 3 };
extern const std::array<std::string, 4> PlayerTypeNames;   // by PlayerType
// The name of type, or an empty one for a code that is no player type.
const std::string& PlayerTypeName(std::int32_t type);

// One numbered pair: X's move and O's answer. An empty half has column -1 and row 0.
struct c_Move {
    c_Turn XHalf{-1, 0};
    c_Turn OHalf{-1, 0};
    std::int16_t Number = 0;
};

class c_MoveList {
public:
    void AddMove();
    // Records cell in the last pair for the side to move in pos; call before playing it.
    void AddTurn(const c_Position& pos, const c_Turn& cell);
    void Init(PlayerType P1, PlayerType P2);

    PlayerType XPlayer = Human;
    PlayerType OPlayer = AIMedium;
    std::vector<c_Move> Moves;   // pair i is Moves[i - 1]
};

// Clears pos and plays every recorded half of list into it in order. Returns 0 when all
// of them could be played, else the number of the pair whose move is off the board, on
// an occupied cell or after the game had ended; pos then holds the moves before it.
int ReplayRecord(const c_MoveList& list, c_Position& pos);

// Empties an ordered collection.
template <class T>
void ClearCollection(std::vector<T>& coll) {
    coll.clear();
}
