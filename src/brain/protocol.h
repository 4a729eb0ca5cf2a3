// The Gomocup pipe protocol: one command line in, answer lines out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/search.h"
#include "model/position.h"

namespace tumik {

// The protocol writes a cell as "x,y", its column and row counted from 0; these two turn
// that into a Cell and back.
// "x,y" with both in 0..size-1; spaces around the numbers are allowed.
std::optional<Cell> ParseCell(std::string_view text, int size = Position::Size);
// "7,7" for h8.
std::string ProtocolText(const Cell& cell);

// Input text as an answer repeats it: printable ASCII as it stands, a backslash as \\ and any
// other byte as \xHH, cut after ShownInputLimit characters with "..." added. A manager's log
// then never gets control bytes or a line as long as the one it sent.
constexpr std::size_t ShownInputLimit = 64;
std::string ShownInput(std::string_view text);

// The longest input line read: no command comes near it, and a longer one is skipped to its
// end without being kept.
constexpr std::size_t MaxLineLength = 64 * 1024;

class BrainProtocol {
public:
    BrainProtocol();
    // The answers to one input line (none for most INFO lines and inside BOARD).
    std::vector<std::string> Handle(std::string_view line);
    // The answer to a line longer than MaxLineLength, which is not read: an ERROR, or inside
    // BOARD the fault that DONE answers.
    std::vector<std::string> HandleTooLongLine();
    bool Finished() const { return finished_; }
    int Level() const { return level_; }
    const Position& CurrentPosition() const { return pos_; }

private:
    std::vector<std::string> Start(std::string_view args);
    std::vector<std::string> Turn(std::string_view args);
    std::vector<std::string> BoardLine(std::string_view line);
    std::vector<std::string> TakeBack(std::string_view args);
    std::vector<std::string> Info(std::string_view args);
    // Plays the computer's move for the side to move and answers it.
    std::vector<std::string> Answer();
    void Play(const Cell& cell);
    void ClearBoard();

    SearchEngine engine_;
    Position pos_;
    // The stones of pos_ in the order they were played: TAKEBACK may only lift the last.
    std::vector<Cell> moves_;
    bool started_ = false;
    bool finished_ = false;
    int level_ = 2;   // "AI strong"
    // Between BOARD and DONE: the stones so far and the first fault found.
    bool inBoard_ = false;
    std::vector<std::pair<Cell, int>> boardStones_;
    std::string boardError_;
};

}  // namespace tumik
