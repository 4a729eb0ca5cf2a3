#include "brain/protocol.h"

#include <cctype>

#include "ai/movegen.h"
#include "ai/search.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A non-negative decimal number of at most four digits.
std::optional<int> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (s.empty() || s.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

c_Turn ToTurn(BrainCell c) { return c_Turn{static_cast<std::int16_t>(c.x + 1), static_cast<std::int16_t>(c.y + 1)}; }

std::vector<std::string> Error(const std::string& reason) { return {"ERROR " + reason}; }

}  // namespace

std::optional<BrainCell> ParseCell(std::string_view text, int size) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseNumber(text.substr(0, comma));
    const auto y = ParseNumber(text.substr(comma + 1));
    if (!x || !y || *x >= size || *y >= size) return std::nullopt;
    return BrainCell{*x, *y};
}

BrainProtocol::BrainProtocol() { InitAITables(); }

std::vector<std::string> BrainProtocol::Handle(std::string_view line) {
    line = Trim(line);
    if (inBoard_) return BoardLine(line);
    if (line.empty()) return {};
    const auto space = line.find_first_of(" \t");
    const std::string command = Upper(line.substr(0, space));
    const std::string_view args = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));

    if (command == "END") {
        finished_ = true;
        return {};
    }
    if (command == "ABOUT") return {R"(name="Tumik", version="1.0", author="Tumik developers", country="Unknown")"};
    if (command == "INFO") return Info(args);
    if (command == "START") return Start(args);
    const bool gameCommand = command == "RESTART" || command == "BEGIN" || command == "TURN" || command == "BOARD" ||
                             command == "TAKEBACK";
    if (!gameCommand) return {"UNKNOWN command " + std::string(line)};
    if (!started_) return Error("no START yet");
    if (command == "RESTART") {
        pos_.Clear();
        return {"OK"};
    }
    if (command == "BEGIN") return Answer();
    if (command == "TURN") return Turn(args);
    if (command == "TAKEBACK") return TakeBack(args);
    inBoard_ = true;
    boardStones_.clear();
    boardError_.clear();
    return {};
}

std::vector<std::string> BrainProtocol::Start(std::string_view args) {
    const auto size = ParseNumber(args);
    if (!size) return Error("START needs a board size");
    if (*size != c_Position::Size) return Error("only a board of 15 is supported");
    pos_.Clear();
    started_ = true;
    return {"OK"};
}

std::vector<std::string> BrainProtocol::Info(std::string_view args) {
    const auto space = args.find_first_of(" \t");
    const std::string key = Upper(args.substr(0, space));
    if (key != "TUMIK_LEVEL") return {};
    const auto level = ParseNumber(space == std::string_view::npos ? std::string_view{} : args.substr(space));
    if (!level || *level > 2) return Error("tumik_level must be 0, 1 or 2");
    level_ = *level;
    return {};
}

std::vector<std::string> BrainProtocol::Turn(std::string_view args) {
    const auto cell = ParseCell(args);
    if (!cell) return Error("bad move \"" + std::string(args) + "\"");
    if (pos_.CheckEnd().Over()) return Error("the game is over");
    const c_Turn t = ToTurn(*cell);
    if (!pos_.CanTurn(t)) return Error("cell is taken");
    pos_.MakeFrom(pos_, t);
    return Answer();
}

std::vector<std::string> BrainProtocol::TakeBack(std::string_view args) {
    const auto cell = ParseCell(args);
    if (!cell) return Error("bad move \"" + std::string(args) + "\"");
    // Only the last mover's stone can come off: the side to move is the other one.
    const int lastMover = pos_.Turn == 0 ? 1 : -1;
    std::int16_t& f = pos_.Field(cell->y + 1, cell->x + 1);
    if (f == 0) return Error("no stone there");
    if (f != lastMover) return Error("that stone is not the last mover's");
    f = 0;
    --pos_.Bused;
    pos_.Turn = static_cast<std::uint8_t>(1 - pos_.Turn);
    return {"OK"};
}

std::vector<std::string> BrainProtocol::BoardLine(std::string_view line) {
    if (Upper(line) != "DONE") {
        if (!boardError_.empty() || line.empty()) return {};
        const auto comma = line.rfind(',');
        const auto cell = comma == std::string_view::npos ? std::nullopt : ParseCell(line.substr(0, comma));
        const auto who = comma == std::string_view::npos ? std::nullopt : ParseNumber(line.substr(comma + 1));
        if (!cell || !who) boardError_ = "bad board line \"" + std::string(line) + "\"";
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
    const int ownMark = own == other ? -1 : 1;
    c_Position p;
    for (const auto& [cell, who] : boardStones_) {
        std::int16_t& f = p.Field(cell.y + 1, cell.x + 1);
        if (f != 0) return Error("two stones on one cell");
        f = static_cast<std::int16_t>(who == 1 ? ownMark : -ownMark);
        ++p.Bused;
    }
    p.Turn = static_cast<std::uint8_t>(ownMark == -1 ? 0 : 1);
    if (p.CheckEnd().Over()) return Error("the game is over");
    pos_ = p;
    return Answer();
}

std::vector<std::string> BrainProtocol::Answer() {
    if (pos_.CheckEnd().Over()) return Error("the game is over");
    const c_Turn t = ChooseAIMove(pos_, level_).move;
    pos_.MakeFrom(pos_, t);
    return {std::to_string(t.x - 1) + "," + std::to_string(t.y - 1)};
}
