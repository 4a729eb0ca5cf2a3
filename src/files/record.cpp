#include "files/record.h"

#include <optional>
#include <string_view>
#include <vector>

#include "files/atomic_file.h"
#include "files/line_reader.h"
#include "files/psq.h"

namespace tumik {

namespace {

constexpr const char* Title = "Tumik game record";
constexpr const char* Year = "2003";
constexpr const char* PlayerWords[] = {"AI weak", "AI average", "AI strong", "Human"};
constexpr const char* PlayerLabels[] = {"Player 1: ", "Player 2: "};
constexpr const char* EndOfLine = "\r\n";

// The three lines that open and close a record. We write the second empty; a reader takes
// any text there, where a hand-edited or foreign file may keep a title.
const std::string FrameLines[] = {Title, "", Year};
constexpr std::size_t FreeFrameLine = 1;

// 225 marks fill 112 pairs and half of the 113th, so no record has more pairs.
constexpr int MaxPairs = (Position::CellCount + 1) / 2;
// Longer than any line of the format: "Player 2: AI average" has 20 characters.
constexpr std::size_t MaxLineLength = 32;
// A title on the free frame line may be long, but not without end.
constexpr std::size_t MaxFreeLineLength = 255;
// Editors add an empty line or two after the closing line; more than this is no record.
constexpr int MaxTrailingEmptyLines = 64;

// An empty half is written "_0".
constexpr std::string_view EmptyHalf = "_0";

std::string HalfText(const std::optional<Cell>& half) { return half ? half->Name() : std::string(EmptyHalf); }

// "   1. ", "  12. ", " 100. ": the number right-aligned in four characters.
std::string PairPrefix(int number) {
    std::string text = " ";
    if (number < 100) text += ' ';
    if (number < 10) text += ' ';
    return text + std::to_string(number) + ". ";
}

std::string PairLine(const MovePair& m) {
    return PairPrefix(m.number) + HalfText(m.xHalf) + '\t' + HalfText(m.oHalf);
}

const char* PlayerWord(std::int32_t code) { return code >= 0 && code <= 3 ? PlayerWords[code] : ""; }

std::string MovesListText(const GameRecord& list) {
    std::string text;
    auto line = [&text](const std::string& s) { text += s + EndOfLine; };
    for (const std::string& s : FrameLines) line(s);
    line(PlayerLabels[0] + std::string(PlayerWord(list.xPlayer)));
    line(PlayerLabels[1] + std::string(PlayerWord(list.oPlayer)));
    for (const MovePair& m : list.moves) line(PairLine(m));
    for (const std::string& s : FrameLines) line(s);
    return text;
}

// Reading -------------------------------------------------------------------------

std::optional<std::int32_t> ParsePlayer(const std::string& line, int side) {
    const std::string label = PlayerLabels[side];
    if (line.compare(0, label.size(), label) != 0) return std::nullopt;
    for (std::int32_t code = 0; code <= 3; ++code)
        if (line.substr(label.size()) == PlayerWords[code]) return code;
    return std::nullopt;
}

// A half: EmptyHalf, else a cell's name.
bool ParseHalf(std::string_view text, std::optional<Cell>& half) {
    half = std::nullopt;
    if (text == EmptyHalf) return true;
    half = Cell::Parse(text);
    return half.has_value();
}

bool ParsePair(const std::string& line, int number, MovePair& m) {
    const std::string prefix = PairPrefix(number);
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    const std::size_t tab = line.find('\t', prefix.size());
    if (tab == std::string::npos) return false;
    m.number = static_cast<std::int16_t>(number);
    const std::string_view text = line;
    return ParseHalf(text.substr(prefix.size(), tab - prefix.size()), m.xHalf) &&
           ParseHalf(text.substr(tab + 1), m.oHalf);
}

struct ReadFailure {
    std::string message;
};

const ReadFailure OpenError{"Error during opening"};
const ReadFailure HeaderError{"Error in file header"};
const ReadFailure MovesError{"Error in moves list"};

// The next line, or the failure that ends the reading: a line that is missing or too
// long is a fault of the part being read.
std::optional<ReadFailure> NextLine(LineReader& in, std::string& line, const ReadFailure& partError,
                                    std::size_t maxLength = MaxLineLength) {
    switch (in.Next(line, maxLength)) {
        case LineRead::Ok: return std::nullopt;
        case LineRead::Failed: return OpenError;
        default: return partError;
    }
}

// Reads line index (0..2) of the opening or the closing three.
std::optional<ReadFailure> ReadFrameLine(LineReader& in, std::size_t index, const ReadFailure& partError) {
    std::string line;
    const bool free = index == FreeFrameLine;
    if (auto failure = NextLine(in, line, partError, free ? MaxFreeLineLength : MaxLineLength)) return failure;
    if (!free && line != FrameLines[index]) return partError;
    return std::nullopt;
}

std::optional<ReadFailure> ReadHeader(LineReader& in, GameRecord& list) {
    std::string line;
    for (std::size_t i = 0; i < std::size(FrameLines); ++i)
        if (auto failure = ReadFrameLine(in, i, HeaderError)) return failure;
    PlayerType players[2];
    for (int side = 0; side < 2; ++side) {
        if (auto failure = NextLine(in, line, HeaderError)) return failure;
        const auto code = ParsePlayer(line, side);
        if (!code) return HeaderError;
        players[side] = static_cast<PlayerType>(*code);
    }
    // The game always keeps one side at the mouse.
    if (players[0] != Human && players[1] != Human) return HeaderError;
    list.xPlayer = players[0];
    list.oPlayer = players[1];
    return std::nullopt;
}

// Pair lines up to the repeated title, then the rest of the closing lines and the end.
std::optional<ReadFailure> ReadPairs(LineReader& in, GameRecord& list) {
    std::string line;
    for (;;) {
        if (auto failure = NextLine(in, line, MovesError)) return failure;
        if (line == Title) break;
        MovePair m;
        if (static_cast<int>(list.moves.size()) == MaxPairs) return MovesError;
        if (!ParsePair(line, static_cast<int>(list.moves.size()) + 1, m)) return MovesError;
        // Only the last pair may have an empty half.
        if (!list.moves.empty() && (!list.moves.back().xHalf || !list.moves.back().oHalf))
            return MovesError;
        list.moves.push_back(m);
    }
    // The pair being filled: empty, or X's half only.
    if (list.moves.empty() || list.moves.back().oHalf) return MovesError;
    for (std::size_t i = 1; i < std::size(FrameLines); ++i)
        if (auto failure = ReadFrameLine(in, i, MovesError)) return failure;
    for (int empty = 0;; ++empty) {
        const LineRead read = in.Next(line, MaxLineLength);
        if (read == LineRead::End) return std::nullopt;
        if (read == LineRead::Failed) return OpenError;
        if (read == LineRead::TooLong || !line.empty() || empty == MaxTrailingEmptyLines) return MovesError;
    }
}

// A tournament file's lines are bounded too: a full board's moves with long times and a
// few trailing lines fit well, so a file beyond that is no game and is not read on.
constexpr std::size_t MaxTournamentLineLength = 128;
constexpr std::size_t MaxTournamentFileSize = 8192;

// Its moves in list, and its players when it names ours; other players are left as list has them.
std::optional<ReadFailure> ReadTournamentFile(LineReader& in, GameRecord& list) {
    std::vector<std::string> lines;
    std::size_t size = 0;
    std::string line;
    for (;;) {
        const LineRead read = in.Next(line, MaxTournamentLineLength);
        if (read == LineRead::End) break;
        if (read == LineRead::Failed) return OpenError;
        if (read == LineRead::TooLong) return lines.empty() ? HeaderError : MovesError;
        size += line.size() + 1;
        if (size > MaxTournamentFileSize) return MovesError;
        lines.push_back(line);
    }
    const PsqGame game = ParsePsqLines(lines);
    if (game.fault == PsqFault::Header) return HeaderError;
    if (game.fault == PsqFault::Moves) return MovesError;
    list.moves = game.record.moves;
    if (game.players) {
        list.xPlayer = game.players->xPlayer;
        list.oPlayer = game.players->oPlayer;
    }
    return std::nullopt;
}

std::optional<ReadFailure> ReadRecord(LineReader& in, RecordFormat format, GameRecord& list, Position& pos,
                                      PlayerType xPlayer, PlayerType oPlayer) {
    if (!in.IsOpen()) return OpenError;
    if (format == RecordFormat::Tournament) {
        list.xPlayer = xPlayer;
        list.oPlayer = oPlayer;
        if (auto failure = ReadTournamentFile(in, list)) return failure;
    } else {
        if (auto failure = ReadHeader(in, list)) return failure;
        if (auto failure = ReadPairs(in, list)) return failure;
    }
    if (const int bad = ReplayRecord(list, pos)) return ReadFailure{"Turn #" + std::to_string(bad) + " is invalid!"};
    return std::nullopt;
}

RecordRead ReadRecordLines(LineReader& in, RecordFormat format, PlayerType xPlayer, PlayerType oPlayer) {
    GameRecord list;
    Position pos;
    if (const auto failure = ReadRecord(in, format, list, pos, xPlayer, oPlayer)) return RecordRead{std::nullopt, {}, failure->message};
    return RecordRead{list, pos, ""};
}

}  // namespace

RecordFormat FormatOfPath(std::string_view path) {
    return IsPsqPath(path) ? RecordFormat::Tournament : RecordFormat::MovesList;
}

std::string RecordText(const GameRecord& list, RecordFormat format) {
    return format == RecordFormat::Tournament
               ? PsqText(list, PlayerTypeName(list.xPlayer), PlayerTypeName(list.oPlayer))
               : MovesListText(list);
}

RecordRead ReadRecordText(std::string_view bytes, RecordFormat format, PlayerType xPlayer, PlayerType oPlayer) {
    LineReader in(bytes);
    return ReadRecordLines(in, format, xPlayer, oPlayer);
}

bool WriteRecordFile(const std::string& path, const GameRecord& list) {
    return WriteFileAtomically(path, RecordText(list, FormatOfPath(path)));
}

RecordRead ReadRecordFile(const std::string& path, PlayerType xPlayer, PlayerType oPlayer) {
    LineReader in = LineReader::OfFile(path);
    return ReadRecordLines(in, FormatOfPath(path), xPlayer, oPlayer);
}

}  // namespace tumik
