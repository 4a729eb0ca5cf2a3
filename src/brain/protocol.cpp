/*
 * Turns command lines into answer lines while keeping one game in pos_ and its move order in
 * moves_. Handle splits off the command word and dispatches on it; after BOARD, lines other than
 * END go to BoardLine, which gathers stones and replaces the position only once the whole list has
 * passed its checks. START has to succeed before the game commands are accepted. TURN, BEGIN and a
 * finished BOARD end in Answer, which lets the engine choose a move, plays it on the same position
 * and reports it.
 */
#include "brain/protocol.h"

#include <cassert>

#include "ai/movegen.h"
#include "ai/search.h"
#include "base/strings.h"

namespace tumik {

namespace {

// A non-negative decimal number of at most four digits.
std::optional<int> ParseNumber(std::string_view s) {
    s = Trim(s);
    // Four digits at most keep n within 9999, so the sum below cannot overflow. A sign fails the
    // digit test.
    if (s.empty() || s.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}


std::vector<std::string> Error(const std::string& reason) { return {"ERROR " + reason}; }

}  // namespace

std::string ShownInput(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte above 0x7F could become a negative
        // index into hexDigits. A line feed, 0x0A, gives digits 0 and A, shown as \x0A.
        const auto byte = static_cast<unsigned char>(c);
        std::string piece;
        if (byte == '\\') piece = "\\\\";
        else if (byte >= 0x20 && byte < 0x7F) piece = std::string(1, static_cast<char>(byte));
        else piece = {'\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
        // An escape is never split: the cut falls before it.
        if (shown.size() + piece.size() > ShownInputLimit) return shown + "...";
        shown += piece;
    }
    return shown;
}

std::optional<Cell> ParseCell(std::string_view text, int size) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // The split is at the first comma, so in "7,8,1" the second part is "8,1" and fails as a
    // number. "7,8" becomes the Cell 8,9, since cells count from 1.
    const auto x = ParseNumber(text.substr(0, comma));
    const auto y = ParseNumber(text.substr(comma + 1));
    if (!x || !y || *x >= size || *y >= size) return std::nullopt;
    return Cell{*x + 1, *y + 1};
}

std::string ProtocolText(const Cell& cell) { return std::to_string(cell.x - 1) + "," + std::to_string(cell.y - 1); }

BrainProtocol::BrainProtocol() { InitAITables(); }

std::vector<std::string> BrainProtocol::Handle(std::string_view line) {
    line = Trim(line);
    const auto space = line.find_first_of(" \t");
    // Without a space substr takes the whole line, so a bare command works and its args are empty.
    const std::string command = Upper(line.substr(0, space));
    const std::string_view args = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));

    // END is obeyed anywhere, even inside an unfinished BOARD: a manager must always be able to stop us.
    if (command == "END") {
        inBoard_ = false;
        finished_ = true;
        return {};
    }
    // This comes before the empty-line and command tests, so a START inside BOARD is read as a bad
    // stone line, not obeyed.
    if (inBoard_) return BoardLine(line);
    if (line.empty()) return {};
    if (command == "ABOUT")
        return {R"(name="Tumik", version=")" TUMIK_VERSION R"(", author="Tumik developers", country="Unknown")"};
    if (command == "INFO") return Info(args);
    if (command == "START") return Start(args);
    const bool gameCommand = command == "RESTART" || command == "BEGIN" || command == "TURN" || command == "BOARD" ||
                             command == "TAKEBACK";
    // Tested before started_, so an unknown word gets UNKNOWN even when no START has come.
    if (!gameCommand) return {"UNKNOWN command " + ShownInput(line)};
    if (!started_) return Error("no START yet");
    if (command == "RESTART") {
        ClearBoard();
        return {"OK"};
    }
    // BEGIN means "you open": on stones it would play the other side's move.
    if (command == "BEGIN") return pos_.markCount == 0 ? Answer() : Error("BEGIN needs an empty board");
    if (command == "TURN") return Turn(args);
    if (command == "TAKEBACK") return TakeBack(args);
    // Nothing is answered until DONE; pos_ keeps the earlier game meanwhile. Stones and fault left
    // from a previous BOARD are dropped here.
    inBoard_ = true;
    boardStones_.clear();
    boardError_.clear();
    return {};
}

std::vector<std::string> BrainProtocol::HandleTooLongLine() {
    if (!inBoard_) return Error("line too long");
    // The first fault is the one DONE reports, so a later one must not replace it.
    if (boardError_.empty()) boardError_ = "line too long";
    return {};
}

std::vector<std::string> BrainProtocol::Start(std::string_view args) {
    const auto size = ParseNumber(args);
    if (!size) return Error("START needs a board size");
    if (*size != Position::Size) return Error("only a board of 15 is supported");
    ClearBoard();
    started_ = true;
    return {"OK"};
}

std::vector<std::string> BrainProtocol::Info(std::string_view args) {
    const auto space = args.find_first_of(" \t");
    const std::string key = Upper(args.substr(0, space));
    const auto value = ParseNumber(space == std::string_view::npos ? std::string_view{} : args.substr(space));
    // Only five or more in a row is played: a manager asking for exact five, continuous play
    // or renju hears so at once rather than running a match under rules we do not follow.
    if (key == "RULE") {
        // A missing or malformed value compares unequal to 0 and so gets the error too.
        if (value == 0) return {};
        return Error("only rule 0 (five or more in a row) is supported");
    }
    if (key != "TUMIK_LEVEL") return {};
    // ParseNumber yields no negatives, so the upper bound is enough. A rejected value leaves
    // level_ as it was.
    if (!value || *value > 2) return Error("tumik_level must be 0, 1 or 2");
    level_ = *value;
    return {};
}

std::vector<std::string> BrainProtocol::Turn(std::string_view args) {
    const auto cell = ParseCell(args);
    if (!cell) return Error("bad move \"" + ShownInput(args) + "\"");
    if (pos_.CheckEnd().Over()) return Error("the game is over");
    if (!pos_.CanTurn(*cell)) return Error("cell is taken");
    Play(*cell);
    return Answer();
}

std::vector<std::string> BrainProtocol::TakeBack(std::string_view args) {
    const auto cell = ParseCell(args);
    if (!cell) return Error("bad move \"" + ShownInput(args) + "\"");
    std::int16_t& f = pos_.Field(*cell);
    if (f == 0) return Error("no stone there");
    if (moves_.empty() || moves_.back() != *cell) return Error("only the last move can be taken back");
    // A BOARD may list its stones in any order: its last line need not be the last mover's.
    const int lastMover = pos_.turn == 0 ? 1 : -1;
    // Turn 0 means X is to move, so the stone lifted must be O's, 1; otherwise it must be X's, -1.
    if (f != lastMover) return Error("that stone is not the last mover's");
    f = 0;
    --pos_.markCount;
    moves_.pop_back();
    // The side whose stone was lifted is to move again, which keeps turn in step with markCount.
    pos_.turn = static_cast<std::uint8_t>(1 - pos_.turn);
    return {"OK"};
}

std::vector<std::string> BrainProtocol::BoardLine(std::string_view line) {
    if (Upper(line) != "DONE") {
        if (!boardError_.empty() || line.empty()) return {};
        // The last comma parts the owner from the cell: "7,8,1" gives "7,8" and owner 1.
        const auto comma = line.rfind(',');
        const auto cell = comma == std::string_view::npos ? std::nullopt : ParseCell(line.substr(0, comma));
        const auto who = comma == std::string_view::npos ? std::nullopt : ParseNumber(line.substr(comma + 1));
        if (!cell || !who) boardError_ = "bad board line \"" + ShownInput(line) + "\"";
        else if (*who != 1 && *who != 2) boardError_ = "stone owner must be 1 or 2";
        else boardStones_.push_back({*cell, *who});
        return {};
    }
    inBoard_ = false;
    if (!boardError_.empty()) return Error(boardError_);
    int own = 0, other = 0;
    for (const auto& [cell, who] : boardStones_) (who == 1 ? own : other)++;
    // The side to move owns stones 1: X when both have as many, O when it has one fewer.
    if (own != other && own != other - 1) return Error("stone counts do not fit a side to move");
    // With 3 stones each, own is X, mark -1; with 2 own against 3 others, own is O, mark 1.
    const int ownMark = own == other ? -1 : 1;
    // Built aside, so that a duplicate stone or a finished game returns an error with pos_ and
    // moves_ untouched.
    Position p;
    for (const auto& [cell, who] : boardStones_) {
        std::int16_t& f = p.Field(cell);
        if (f != 0) return Error("two stones on one cell");
        f = static_cast<std::int16_t>(who == 1 ? ownMark : -ownMark);
        ++p.markCount;
    }
    p.turn = static_cast<std::uint8_t>(ownMark == -1 ? 0 : 1);
    if (p.CheckEnd().Over()) return Error("the game is over");
    pos_ = p;
    moves_.clear();
    // Listing order stands in for playing order, which TAKEBACK goes by.
    for (const auto& stone : boardStones_) moves_.push_back(stone.first);
    return Answer();
}

std::vector<std::string> BrainProtocol::Answer() {
    if (pos_.CheckEnd().Over()) return Error("the game is over");
    // The search needs a game still going on, hence the check before it.
    const std::optional<Cell> move = engine_.ChooseMove(pos_, level_).move;
    assert(move);   // the position goes on, so the search has a move
    Play(*move);
    return {ProtocolText(*move)};
}

// Both sides' moves pass through here, so pos_ and moves_ grow together; TakeBack relies on that.
void BrainProtocol::Play(const Cell& cell) {
    pos_.MakeFrom(pos_, cell);
    moves_.push_back(cell);
}

// The chosen level and started_ outlast the game, so RESTART needs neither a new INFO nor a new
// START.
void BrainProtocol::ClearBoard() {
    pos_.Clear();
    moves_.clear();
}

}  // namespace tumik
