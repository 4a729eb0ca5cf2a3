#include "ai/fours.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tumik::ai {

namespace {

constexpr int Size = FoursBoardSize;
constexpr int Lines = 72;
constexpr std::uint8_t NoLine = 0xFF;
constexpr std::int8_t Exhausted = 127;   // no win at any length
constexpr int TableBits = 18;

struct Geometry {
    // The line through a cell in each direction (across, down, down-right, down-left) and
    // the cell's place on it; NoLine on the corner diagonals too short for five.
    std::uint8_t lineOf[FoursCellCount][4];
    std::uint8_t placeOf[FoursCellCount][4];
    std::uint8_t length[Lines];
    std::uint8_t cellAt[Lines][Size];
};

constexpr Geometry MakeGeometry() {
    Geometry g{};
    for (int c = 0; c < FoursCellCount; ++c)
        for (int d = 0; d < 4; ++d) g.lineOf[c][d] = NoLine;
    int line = 0;
    auto add = [&](int row, int column, int dRow, int dColumn, int direction) {
        int place = 0;
        for (; row >= 0 && row < Size && column >= 0 && column < Size; row += dRow, column += dColumn, ++place) {
            const int cell = row * Size + column;
            g.lineOf[cell][direction] = static_cast<std::uint8_t>(line);
            g.placeOf[cell][direction] = static_cast<std::uint8_t>(place);
            g.cellAt[line][place] = static_cast<std::uint8_t>(cell);
        }
        g.length[line] = static_cast<std::uint8_t>(place);
        ++line;
    };
    for (int r = 0; r < Size; ++r) add(r, 0, 0, 1, 0);
    for (int c = 0; c < Size; ++c) add(0, c, 1, 0, 1);
    // Down-right diagonals start on the left column or the top row, down-left ones on the
    // top row or the right column; only those of five cells or more.
    for (int r = Size - 5; r > 0; --r) add(r, 0, 1, 1, 2);
    for (int c = 0; c <= Size - 5; ++c) add(0, c, 1, 1, 2);
    for (int c = 4; c < Size; ++c) add(0, c, 1, -1, 3);
    for (int r = 1; r <= Size - 5; ++r) add(r, Size - 1, 1, -1, 3);
    return g;
}

constexpr Geometry Geo = MakeGeometry();

// splitmix64: a fixed sequence, so hashes are the same from run to run.
constexpr std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct Keys {
    std::uint64_t stone[2][FoursCellCount];
    std::uint64_t attacker[2];
};

constexpr Keys MakeKeys() {
    Keys k{};
    std::uint64_t n = 1;
    for (auto& colour : k.stone)
        for (auto& key : colour) key = Mix(n++);
    k.attacker[0] = Mix(n++);
    k.attacker[1] = Mix(n++);
    return k;
}

constexpr Keys Zobrist = MakeKeys();

// The empty places of a line where a stone of mine makes four or five in a row there, and
// where one of the other side's makes five. Five or more counts, so a window of five cells
// holding four of mine and an empty one, none of theirs, gives a five at the empty cell.
struct LineMasks {
    std::uint16_t four, five, theirFive;
};

LineMasks Masks(std::uint16_t mine, std::uint16_t theirs, int length) {
    const std::uint16_t empty = static_cast<std::uint16_t>(((1u << length) - 1) & ~(mine | theirs));
    LineMasks m{0, 0, 0};
    for (int s = 0; s + 5 <= length; ++s) {
        const std::uint16_t window = static_cast<std::uint16_t>(0x1Fu << s);
        if (!(theirs & window)) {
            const int count = std::popcount(static_cast<unsigned>(mine & window));
            if (count == 4)
                m.five |= window & empty;
            else if (count == 3)
                m.four |= window & empty;
        } else if (!(mine & window) && std::popcount(static_cast<unsigned>(theirs & window)) == 4) {
            m.theirFive |= window & empty;
        }
    }
    return m;
}

void SetBit(std::array<std::uint64_t, 2>& set, int line, bool on) {
    const std::uint64_t bit = 1ull << (line & 63);
    if (on)
        set[line >> 6] |= bit;
    else
        set[line >> 6] &= ~bit;
}

[[maybe_unused]] bool HasFive(std::uint16_t stones) {
    return (stones & (stones >> 1) & (stones >> 2) & (stones >> 3) & (stones >> 4)) != 0;
}

}  // namespace

FoursFinder::FoursFinder() : table_(std::size_t{1} << TableBits) {
    static_assert(LineCount == Lines);
    undo_.reserve(64);
}

void FoursFinder::UpdateLine(int line) {
    const LineMasks m = Masks(stones_[attacker_][line], stones_[1 - attacker_][line], Geo.length[line]);
    fourA_[line] = m.four;
    fiveA_[line] = m.five;
    fiveD_[line] = m.theirFive;
    SetBit(fourLines_, line, m.four != 0);
    SetBit(fiveLinesA_, line, m.five != 0);
    SetBit(fiveLinesD_, line, m.theirFive != 0);
}

void FoursFinder::Load(const FoursCells& cells, int side, const FoursLimits& limits) {
    assert(side == -1 || side == 1);
    assert(limits.maxMoves >= 1 && limits.maxMoves < Exhausted);
    assert(limits.maxNodes >= 1);
    attacker_ = side < 0 ? 0 : 1;
    for (auto& colour : stones_) colour.fill(0);
    hash_ = Zobrist.attacker[attacker_];
    for (int cell = 0; cell < FoursCellCount; ++cell) {
        assert(cells[cell] >= -1 && cells[cell] <= 1);
        if (cells[cell] == 0) continue;
        const int colour = cells[cell] < 0 ? 0 : 1;
        hash_ ^= Zobrist.stone[colour][cell];
        for (int d = 0; d < 4; ++d) {
            const int line = Geo.lineOf[cell][d];
            if (line != NoLine) stones_[colour][line] |= static_cast<std::uint16_t>(1u << Geo.placeOf[cell][d]);
        }
    }
    for (int line = 0; line < Lines; ++line) {
        assert(!HasFive(stones_[0][line]) && !HasFive(stones_[1][line]));
        UpdateLine(line);
    }
    undo_.clear();
    line_.clear();
    nodes_ = 0;
    maxNodes_ = limits.maxNodes;
    // A new generation empties the table without touching it: each search starts afresh,
    // so its answer and its node count depend on the position alone.
    if (++generation_ == 0) {
        std::fill(table_.begin(), table_.end(), TableEntry{});
        generation_ = 1;
    }
}

void FoursFinder::Place(int cell, int colour) {
    Undo& u = undo_.emplace_back();
    hash_ ^= Zobrist.stone[colour][cell];
    for (int d = 0; d < 4; ++d) {
        const int line = Geo.lineOf[cell][d];
        if (line == NoLine) continue;
        u.masks[d * 3] = fourA_[line];
        u.masks[d * 3 + 1] = fiveA_[line];
        u.masks[d * 3 + 2] = fiveD_[line];
        stones_[colour][line] |= static_cast<std::uint16_t>(1u << Geo.placeOf[cell][d]);
        UpdateLine(line);
    }
}

void FoursFinder::Remove(int cell, int colour) {
    const Undo& u = undo_.back();
    hash_ ^= Zobrist.stone[colour][cell];
    for (int d = 0; d < 4; ++d) {
        const int line = Geo.lineOf[cell][d];
        if (line == NoLine) continue;
        stones_[colour][line] &= static_cast<std::uint16_t>(~(1u << Geo.placeOf[cell][d]));
        fourA_[line] = u.masks[d * 3];
        fiveA_[line] = u.masks[d * 3 + 1];
        fiveD_[line] = u.masks[d * 3 + 2];
        SetBit(fourLines_, line, fourA_[line] != 0);
        SetBit(fiveLinesA_, line, fiveA_[line] != 0);
        SetBit(fiveLinesD_, line, fiveD_[line] != 0);
    }
    undo_.pop_back();
}

int FoursFinder::Collect(const std::array<std::uint64_t, 2>& set, const std::array<std::uint16_t, LineCount>& masks,
                         int* out, int max) const {
    int count = 0;
    for (int word = 0; word < 2; ++word)
        for (std::uint64_t lines = set[word]; lines; lines &= lines - 1) {
            const int line = word * 64 + std::countr_zero(lines);
            for (unsigned bits = masks[line]; bits; bits &= bits - 1) {
                const int cell = Geo.cellAt[line][std::countr_zero(bits)];
                // A cell can be five along two lines at once.
                if (std::find(out, out + std::min(count, max), cell) != out + std::min(count, max)) continue;
                if (count < max) out[count] = cell;
                ++count;
            }
        }
    return count;
}

bool FoursFinder::MakesFive(int cell) const {
    for (int d = 0; d < 4; ++d) {
        const int line = Geo.lineOf[cell][d];
        if (line != NoLine && (fiveA_[line] >> Geo.placeOf[cell][d] & 1)) return true;
    }
    return false;
}

FoursFinder::Outcome FoursFinder::Search(int depth) {
    int fives[FoursCellCount];
    if (Collect(fiveLinesA_, fiveA_, fives, 1) > 0) {
        line_.push_back(fives[0]);
        return Outcome::Win;
    }
    if (depth < 2) {
        depthCut_ = true;
        return Outcome::Fail;
    }
    TableEntry& entry = table_[hash_ & ((std::size_t{1} << TableBits) - 1)];
    if (entry.generation == generation_ && entry.key == hash_ && entry.depth >= depth) {
        if (entry.depth != Exhausted) depthCut_ = true;
        return Outcome::Fail;
    }

    int moves[FoursCellCount];
    int moveCount = 0;
    const int theirFives = Collect(fiveLinesD_, fiveD_, moves, 1);
    if (theirFives == 1) {
        moveCount = 1;   // the block, if it is a four
    } else if (theirFives == 0) {
        ++seenMark_;
        for (int word = 0; word < 2; ++word)
            for (std::uint64_t lines = fourLines_[word]; lines; lines &= lines - 1) {
                const int line = word * 64 + std::countr_zero(lines);
                for (unsigned bits = fourA_[line]; bits; bits &= bits - 1) {
                    const int cell = Geo.cellAt[line][std::countr_zero(bits)];
                    if (seen_[cell] == seenMark_) continue;
                    seen_[cell] = seenMark_;
                    moves[moveCount++] = cell;
                }
            }
    }

    const bool cutAbove = depthCut_;
    depthCut_ = false;
    const int a = attacker_, d = 1 - attacker_;
    for (int i = 0; i < moveCount; ++i) {
        const int move = moves[i];
        if (++nodes_ > maxNodes_) return Outcome::Abort;
        Place(move, a);
        const int count = Collect(fiveLinesA_, fiveA_, fives, FoursCellCount);
        if (count >= 2) {
            std::sort(fives, fives + count);
            line_.insert(line_.end(), {fives[1], fives[0], move});
            Remove(move, a);
            return Outcome::Win;
        }
        if (count == 1) {
            if (depth >= 3) {
                const int block = fives[0];
                Place(block, d);
                const Outcome outcome = Search(depth - 1);
                Remove(block, d);
                if (outcome != Outcome::Fail) {
                    if (outcome == Outcome::Win) line_.insert(line_.end(), {block, move});
                    Remove(move, a);
                    return outcome;
                }
            } else {
                depthCut_ = true;
            }
        }
        Remove(move, a);
    }
    // The slot may have been taken by the positions below; this one is worth more.
    TableEntry& slot = table_[hash_ & ((std::size_t{1} << TableBits) - 1)];
    slot = TableEntry{hash_, generation_, depthCut_ ? static_cast<std::int8_t>(depth) : Exhausted};
    depthCut_ = depthCut_ || cutAbove;
    return Outcome::Fail;
}

FoursResult FoursFinder::Won(std::vector<int> prefix) {
    FoursResult result;
    result.verdict = FoursVerdict::Win;
    result.sequence = std::move(prefix);
    result.sequence.insert(result.sequence.end(), line_.rbegin(), line_.rend());
    result.moves = static_cast<int>(result.sequence.size() + 1) / 2;
    result.nodes = nodes_;
    return result;
}

FoursResult FoursFinder::Find(const FoursCells& cells, int side, const FoursLimits& limits) {
    Load(cells, side, limits);
    nodes_ = 1;
    for (int depth = 1; depth <= limits.maxMoves; ++depth) {
        depthCut_ = false;
        line_.clear();
        const Outcome outcome = Search(depth);
        if (outcome == Outcome::Win) return Won({});
        if (outcome == Outcome::Abort) return FoursResult{FoursVerdict::Unknown, 0, {}, nodes_};
        if (!depthCut_) break;   // nothing was left unsearched: longer lines do not exist
    }
    return FoursResult{FoursVerdict::None, 0, {}, nodes_};
}

FoursResult FoursFinder::FindStartingWith(const FoursCells& cells, int side, int first, const FoursLimits& limits) {
    assert(first >= 0 && first < FoursCellCount && cells[first] == 0);
    Load(cells, side, limits);
    nodes_ = 1;
    const FoursResult none{FoursVerdict::None, 0, {}, nodes_};
    if (MakesFive(first)) return Won({first});
    int cellsFound[FoursCellCount];
    const int theirFives = Collect(fiveLinesD_, fiveD_, cellsFound, 1);
    if (limits.maxMoves < 2 || theirFives > 1 || (theirFives == 1 && cellsFound[0] != first)) return none;

    Place(first, attacker_);
    const int count = Collect(fiveLinesA_, fiveA_, cellsFound, FoursCellCount);
    if (count >= 2) {
        std::sort(cellsFound, cellsFound + count);
        return Won({first, cellsFound[0], cellsFound[1]});
    }
    if (count == 0 || limits.maxMoves < 3) return none;
    const int block = cellsFound[0];
    Place(block, 1 - attacker_);
    for (int depth = 2; depth < limits.maxMoves; ++depth) {
        depthCut_ = false;
        line_.clear();
        const Outcome outcome = Search(depth);
        if (outcome == Outcome::Win) return Won({first, block});
        if (outcome == Outcome::Abort) return FoursResult{FoursVerdict::Unknown, 0, {}, nodes_};
        if (!depthCut_) break;
    }
    return FoursResult{FoursVerdict::None, 0, {}, nodes_};
}

}  // namespace tumik::ai
