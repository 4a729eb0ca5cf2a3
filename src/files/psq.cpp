#include "files/psq.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "base/strings.h"
#include "files/line_reader.h"

namespace tumik {

namespace {

constexpr std::string_view SizeWord = "Piskvorky ";
constexpr const char* SizeLine = "Piskvorky 15x15, 11:11, 0";
constexpr const char* EndOfLine = "\r\n";
constexpr std::string_view Extension = ".psq";

// Larger than any coordinate worth telling apart: every value from here on is off the board.
constexpr int CoordinateCap = 1000;

// Consumes the leading digits of text; the value, capped at cap, or nothing without digits.
std::optional<int> TakeNumber(std::string_view& text, int cap) {
    std::size_t used = 0;
    int value = 0;
    while (used < text.size() && std::isdigit(static_cast<unsigned char>(text[used]))) {
        value = std::min(cap, value * 10 + (text[used] - '0'));
        ++used;
    }
    if (used == 0) return std::nullopt;
    text.remove_prefix(used);
    return value;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// "Piskvorky 15x15" alone or followed by ", " and fields this game does not use.
bool IsOurSizeLine(std::string_view line) {
    if (line.substr(0, SizeWord.size()) != SizeWord) return false;
    line.remove_prefix(SizeWord.size());
    const auto width = TakeNumber(line, CoordinateCap);
    if (!width || !TakeChar(line, 'x')) return false;
    const auto height = TakeNumber(line, CoordinateCap);
    return height && *width == Position::Size && *height == Position::Size &&
           (line.empty() || line.front() == ',');
}

// "x,y,time", three fields of digits and nothing else.
std::optional<Cell> ParseMoveLine(std::string_view line) {
    const auto x = TakeNumber(line, CoordinateCap);
    if (!x || !TakeChar(line, ',')) return std::nullopt;
    const auto y = TakeNumber(line, CoordinateCap);
    if (!y || !TakeChar(line, ',')) return std::nullopt;
    if (!TakeNumber(line, CoordinateCap) || !line.empty()) return std::nullopt;
    return Cell{static_cast<std::int16_t>(*x), static_cast<std::int16_t>(*y)};
}

// The moves in pairs: X plays the odd moves, O the even ones, and a last pair stays open.
std::vector<MovePair> PairsOf(const std::vector<Cell>& moves) {
    std::vector<MovePair> pairs(moves.size() / 2 + 1);
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i].number = static_cast<std::int16_t>(i + 1);
    for (std::size_t i = 0; i < moves.size(); ++i) (i % 2 == 0 ? pairs[i / 2].xHalf : pairs[i / 2].oHalf) = moves[i];
    return pairs;
}

// The players PsqText wrote as the first two trailing lines, or none.
std::optional<PsqPlayers> PlayersNamed(const std::vector<std::string>& lines, std::size_t first) {
    if (first + 1 >= lines.size()) return std::nullopt;
    // Only names exactly as PsqText writes them are ours; a tournament's engine may be called "human".
    const auto x = PlayerTypeNamed(lines[first], LetterCase::Exact);
    const auto o = PlayerTypeNamed(lines[first + 1], LetterCase::Exact);
    if (!x || !o || (*x != Human && *o != Human)) return std::nullopt;
    return PsqPlayers{*x, *o};
}

std::string MoveLine(const Cell& move) {
    return std::to_string(move.x) + ',' + std::to_string(move.y) + ",0" + EndOfLine;
}

}  // namespace

PsqGame ParsePsq(std::string_view text) {
    LineReader in(text);
    std::vector<std::string> lines;
    // No line is longer than the whole text.
    for (std::string line; in.Next(line, text.size()) == LineRead::Ok;) lines.push_back(line);
    return ParsePsqLines(lines);
}

PsqGame ParsePsqLines(const std::vector<std::string>& lines) {
    PsqGame game;
    if (lines.empty() || !IsOurSizeLine(lines[0])) {
        game.fault = PsqFault::Header;
        return game;
    }
    std::vector<Cell> moves;
    std::optional<std::size_t> trailing;   // the first line after the moves
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto move = ParseMoveLine(lines[i]);
        if (!move) {
            if (!trailing) trailing = i;   // names, a result: only our own names are kept
        } else if (trailing) {
            game.fault = PsqFault::Moves;
            return game;
        } else {
            moves.push_back(*move);
        }
    }
    game.record.moves = PairsOf(moves);
    if (trailing) game.players = PlayersNamed(lines, *trailing);
    return game;
}

std::string PsqText(const GameRecord& list, const std::string& xName, const std::string& oName) {
    std::string text = std::string(SizeLine) + EndOfLine;
    for (const Cell& mark : RecordedMarks(list)) text += MoveLine(mark);
    return text + xName + EndOfLine + oName + EndOfLine;
}

bool IsPsqPath(std::string_view path) {
    return path.size() >= Extension.size() && Upper(path.substr(path.size() - Extension.size())) == Upper(Extension);
}

}  // namespace tumik
