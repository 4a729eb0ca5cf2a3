#include "ai/fours.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tumik::ai {

namespace {

constexpr int Size = Position::Size;
constexpr std::uint8_t NoLine = 0xFF;
constexpr std::int8_t Never = 127;   // no win at any length
constexpr int TableBits = 18;
constexpr std::uint16_t MakesFiveBit = 1u << 9;
// The limits of the searches before the one with the caller's limit.
constexpr int LimitSteps[] = {2, 3, 4, 5};
constexpr int StepCount = sizeof(LimitSteps) / sizeof(LimitSteps[0]);

struct FoursGeometry {
    // The line through a cell in each direction (across, down, down-right, down-left) and
    // the cell's place on it; NoLine on the corner diagonals too short for five.
    std::uint8_t lineOf[Position::CellCount][4];
    std::uint8_t placeOf[Position::CellCount][4];
    std::uint8_t length[FoursFinder::LineCount];
    std::uint8_t cellAt[FoursFinder::LineCount][Size];
    // The four places before a line and the four after it, which no five can use.
    std::uint32_t edge[FoursFinder::LineCount];
};

constexpr FoursGeometry MakeGeometry() {
    FoursGeometry g{};
    for (int c = 0; c < Position::CellCount; ++c)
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
        g.edge[line] = 0xFu | (0xFu << (place + 4));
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

constexpr FoursGeometry FoursGeo = MakeGeometry();

// splitmix64: a fixed sequence, so hashes are the same from run to run.
constexpr std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct Keys {
    std::uint64_t stone[2][Position::CellCount];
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

// The eight places around a cell as eight bits, the cell's own (bit 4 of nine) left out.
constexpr unsigned Squeeze(unsigned nine) { return (nine & 0xFu) | ((nine >> 5) << 4); }
constexpr unsigned Unsqueeze(unsigned eight) { return (eight & 0xFu) | ((eight >> 4) << 5); }

// Five or more counts, so a window of five places holding four of mine and an empty one,
// none of theirs, is a five at the empty place; with three of mine, each empty place is a
// four. blocked holds theirs and every place past the line's end.
struct LineMasks {
    std::uint16_t four, five;
};

constexpr LineMasks Masks(std::uint32_t mine, std::uint32_t blocked) {
    // Bit s of bit0..bit2 counts mine in the window of places s..s + 4, added up bit-wise.
    const std::uint32_t x0 = mine, x1 = mine >> 1, x2 = mine >> 2, x3 = mine >> 3, x4 = mine >> 4;
    const std::uint32_t sum1 = x0 ^ x1 ^ x2, carry1 = (x0 & x1) | (x2 & (x0 ^ x1));
    const std::uint32_t sum2 = x3 ^ x4, carry2 = x3 & x4;
    const std::uint32_t bit0 = sum1 ^ sum2, carry0 = sum1 & sum2;
    const std::uint32_t bit1 = carry1 ^ carry2 ^ carry0, bit2 = (carry1 & carry2) | (carry0 & (carry1 ^ carry2));
    const std::uint32_t open = ~(blocked | blocked >> 1 | blocked >> 2 | blocked >> 3 | blocked >> 4);
    const std::uint32_t three = open & bit0 & bit1 & ~bit2, four = open & ~bit0 & ~bit1 & bit2;
    const std::uint32_t empty = ~(mine | blocked) & 0x7FFFu;
    auto spread = [](std::uint32_t w) { return w | w << 1 | w << 2 | w << 3 | w << 4; };
    return {static_cast<std::uint16_t>(spread(three) & empty), static_cast<std::uint16_t>(spread(four) & empty)};
}

// By the stones of one colour and those of the other or the edge on the eight places around
// an empty cell along a line, as in Squeeze: the places, bits 0..8, where that colour makes
// five through a stone of its own on the cell, and MakesFiveBit when that stone makes five.
struct Patterns {
    std::uint16_t entry[1u << 16];
};

constexpr Patterns MakePatterns() {
    Patterns p{};
    for (unsigned index = 0; index < (1u << 16); ++index) {
        const unsigned mine = Unsqueeze(index & 0xFFu), theirs = Unsqueeze(index >> 8);
        if (mine & theirs) continue;   // no board gives it
        const LineMasks before = Masks(mine, theirs | ~0u << 9);
        const LineMasks after = Masks(mine | 1u << 4, theirs | ~0u << 9);
        // Fives through the cell: those its stone adds.
        std::uint16_t entry = static_cast<std::uint16_t>(after.five & ~before.five);
        if (before.five & 1u << 4) entry |= MakesFiveBit;
        p.entry[index] = entry;
    }
    return p;
}

constexpr Patterns Pattern = MakePatterns();

[[maybe_unused]] bool HasFive(std::uint32_t stones) {
    return (stones & (stones >> 1) & (stones >> 2) & (stones >> 3) & (stones >> 4)) != 0;
}

std::size_t Slot(std::uint64_t hash) { return hash & ((std::size_t{1} << TableBits) - 1); }

}  // namespace

FoursFinder::FoursFinder() : table_(std::size_t{1} << TableBits) {
    undo_.reserve(256);
    line_.reserve(64);
}

void FoursFinder::UpdateFours(int line) {
    const LineMasks m = Masks(stones_[attacker_][line] >> 4, stones_[1 - attacker_][line] >> 4 | ~0u << FoursGeo.length[line]);
    fours_[line] = m.four;
    const std::uint64_t bit = 1ull << (line & 63);
    if (m.four)
        fourLines_[line >> 6] |= bit;
    else
        fourLines_[line >> 6] &= ~bit;
}

void FoursFinder::Load(const FoursCells& cells, int side, const FoursLimits& limits) {
    assert(side == -1 || side == 1);
    assert(limits.maxMoves >= 1 && limits.maxMoves < Never);
    assert(limits.maxNodes >= 1);
    attacker_ = side < 0 ? 0 : 1;
    for (auto& colour : stones_) colour.fill(0);
    hash_ = Zobrist.attacker[attacker_];
    for (int cell = 0; cell < Position::CellCount; ++cell) {
        assert(cells[cell] >= -1 && cells[cell] <= 1);
        if (cells[cell] == 0) continue;
        const int colour = cells[cell] < 0 ? 0 : 1;
        hash_ ^= Zobrist.stone[colour][cell];
        for (int d = 0; d < 4; ++d) {
            const int line = FoursGeo.lineOf[cell][d];
            if (line != NoLine) stones_[colour][line] |= 1u << (FoursGeo.placeOf[cell][d] + 4);
        }
    }
    for (int line = 0; line < LineCount; ++line) {
        assert(!HasFive(stones_[0][line]) && !HasFive(stones_[1][line]));
        UpdateFours(line);
    }
    undo_.clear();
    line_.clear();
    // The listing marks count this search's nodes only, so they cannot come round to an
    // old mark however long the finder is kept.
    seen_.fill(0);
    seenMark_ = 0;
    nodes_ = 1;
    maxNodes_ = limits.maxNodes;
    aborted_ = false;
    depthCut_ = false;
    // A key of its own empties the table for this search without touching it: each search
    // starts afresh, so its answer and its node count depend on the position alone.
    searchKey_ = Mix(++searchCount_ ^ 0x5EA5C4ull);
}

void FoursFinder::Place(int cell, int colour) {
    hash_ ^= Zobrist.stone[colour][cell];
    for (int d = 0; d < 4; ++d) {
        const int line = FoursGeo.lineOf[cell][d];
        if (line == NoLine) {
            undo_.push_back(0);
            continue;
        }
        undo_.push_back(fours_[line]);
        stones_[colour][line] |= 1u << (FoursGeo.placeOf[cell][d] + 4);
        // A defender's stone only takes fours away.
        if (colour == attacker_ || fours_[line]) UpdateFours(line);
    }
}

void FoursFinder::Remove(int cell, int colour) {
    hash_ ^= Zobrist.stone[colour][cell];
    for (int d = 3; d >= 0; --d) {
        const std::uint16_t four = undo_.back();
        undo_.pop_back();
        const int line = FoursGeo.lineOf[cell][d];
        if (line == NoLine) continue;
        stones_[colour][line] &= ~(1u << (FoursGeo.placeOf[cell][d] + 4));
        fours_[line] = four;
        const std::uint64_t bit = 1ull << (line & 63);
        if (four)
            fourLines_[line >> 6] |= bit;
        else
            fourLines_[line >> 6] &= ~bit;
    }
}

std::uint16_t FoursFinder::PatternAround(int line, int place, int colour) const {
    const unsigned mine = (stones_[colour][line] >> place) & 0x1FFu;
    const unsigned theirs = ((stones_[1 - colour][line] | FoursGeo.edge[line]) >> place) & 0x1FFu;
    return Pattern.entry[Squeeze(mine) | Squeeze(theirs) << 8];
}

int FoursFinder::FivesThrough(int cell, int colour, int* fives) const {
    int count = 0;
    for (int d = 0; d < 4; ++d) {
        const int line = FoursGeo.lineOf[cell][d];
        if (line == NoLine) continue;
        const int place = FoursGeo.placeOf[cell][d];
        for (unsigned bits = PatternAround(line, place, colour) & 0x1FFu; bits; bits &= bits - 1)
            fives[count++] = FoursGeo.cellAt[line][place + std::countr_zero(bits) - 4];
    }
    return count;
}

bool FoursFinder::MakesFive(int cell, int colour) const {
    for (int d = 0; d < 4; ++d) {
        const int line = FoursGeo.lineOf[cell][d];
        if (line != NoLine && PatternAround(line, FoursGeo.placeOf[cell][d], colour) & MakesFiveBit) return true;
    }
    return false;
}

int FoursFinder::AllFives(int colour, int* fives) const {
    int count = 0;
    for (int line = 0; line < LineCount; ++line) {
        const LineMasks m = Masks(stones_[colour][line] >> 4, stones_[1 - colour][line] >> 4 | ~0u << FoursGeo.length[line]);
        for (unsigned bits = m.five; bits; bits &= bits - 1) {
            const int cell = FoursGeo.cellAt[line][std::countr_zero(bits)];
            // A cell can be five along two lines at once.
            if (std::find(fives, fives + count, cell) == fives + count) fives[count++] = cell;
        }
    }
    std::sort(fives, fives + count);
    return count;
}

int FoursFinder::Known() const {
    const std::uint64_t entry = table_[Slot(hash_)];
    return ((entry ^ hash_ ^ searchKey_) & ~0xFFull) == 0 ? static_cast<int>(entry & 0xFF) : 0;
}

void FoursFinder::Remember(int atLeast) {
    table_[Slot(hash_)] = ((hash_ ^ searchKey_) & ~0xFFull) | static_cast<std::uint8_t>(atLeast);
}

// The shortest win within limit moves (at least two) of a position where the attacker, to
// move, has no five and the defender at most one, theirFive (or -1); 0 when there is none.
int FoursFinder::Search(int limit, int theirFive) {
    assert(limit >= 2);
    if (++nodes_ > maxNodes_) {
        aborted_ = true;
        return 0;
    }
    if (const int known = Known(); known > limit) {
        if (known != Never) depthCut_ = true;
        return 0;
    }

    int moves[Position::CellCount];
    int moveCount = 0;
    if (theirFive >= 0) {
        moves[moveCount++] = theirFive;   // the block, if it is a four
    } else {
        ++seenMark_;
        for (int word = 0; word < 2; ++word)
            for (std::uint64_t lines = fourLines_[word]; lines; lines &= lines - 1) {
                const int line = word * 64 + std::countr_zero(lines);
                for (unsigned bits = fours_[line]; bits; bits &= bits - 1) {
                    const int cell = FoursGeo.cellAt[line][std::countr_zero(bits)];
                    if (seen_[cell] == seenMark_) continue;
                    seen_[cell] = seenMark_;
                    moves[moveCount++] = cell;
                }
            }
    }

    // A double four, the shortest win there is now, is looked for before any line goes deeper.
    int fives[32];
    int blocks[Position::CellCount];
    int singles = 0;
    for (int i = 0; i < moveCount; ++i) {
        const int count = FivesThrough(moves[i], attacker_, fives);
        if (count >= 2) {
            std::sort(fives, fives + count);
            line_.insert(line_.end(), {fives[1], fives[0], moves[i]});
            Remember(2);
            return 2;
        }
        if (count == 1) {
            moves[singles] = moves[i];
            blocks[singles++] = fives[0];
        }
    }

    const bool cutAbove = depthCut_;
    depthCut_ = limit == 2 && singles > 0;
    int best = 0;
    const std::size_t base = line_.size();
    for (int i = 0; i < singles && limit > 2; ++i) {
        // Once a win is known, only a shorter one is of use.
        const int childLimit = best ? best - 2 : limit - 1;
        if (childLimit < 2) break;
        const int move = moves[i], block = blocks[i];
        // The child's slot is fetched while the stones are placed.
        __builtin_prefetch(&table_[Slot(hash_ ^ Zobrist.stone[attacker_][move] ^ Zobrist.stone[1 - attacker_][block])]);
        Place(move, attacker_);
        Place(block, 1 - attacker_);
        int theirs[32];
        const int theirCount = FivesThrough(block, 1 - attacker_, theirs);
        const std::size_t childBase = line_.size();
        int k = 0;
        if (theirCount < 2) k = Search(childLimit, theirCount ? theirs[0] : -1);
        Remove(block, 1 - attacker_);
        Remove(move, attacker_);
        if (aborted_) return 0;
        if (k) {
            best = k + 1;
            line_.erase(line_.begin() + static_cast<std::ptrdiff_t>(base),
                        line_.begin() + static_cast<std::ptrdiff_t>(childBase));
            line_.insert(line_.end(), {block, move});
        }
    }
    // The children may have taken the slot; this position is worth more.
    Remember(best ? best : depthCut_ ? limit + 1 : Never);
    depthCut_ = depthCut_ || cutAbove;
    return best;
}

FoursResult FoursFinder::Result(FoursVerdict verdict, std::vector<int> prefix) const {
    FoursResult result;
    result.verdict = verdict;
    result.nodes = nodes_;
    if (verdict != FoursVerdict::Win) return result;
    result.sequence = std::move(prefix);
    result.sequence.insert(result.sequence.end(), line_.rbegin(), line_.rend());
    result.moves = static_cast<int>(result.sequence.size() + 1) / 2;
    return result;
}

FoursResult FoursFinder::Deepen(int maxMoves, int theirFive, std::vector<int> prefix) {
    // A search with a large limit may follow long lines before it meets a short win, so the
    // limit grows, in a few small steps only: beyond them a position without a win, the
    // costly case, would be searched over again. Once a search is cut nowhere by its limit,
    // no longer win exists.
    for (int step = 0;; ++step) {
        const int limit = std::min(step < StepCount ? LimitSteps[step] : maxMoves, maxMoves);
        depthCut_ = false;
        const int k = Search(limit, theirFive);
        if (aborted_) return Result(FoursVerdict::Unknown, {});
        if (k) return Result(FoursVerdict::Win, std::move(prefix));
        if (!depthCut_ || limit == maxMoves) return Result(FoursVerdict::None, {});
    }
}

FoursResult FoursFinder::Find(const FoursCells& cells, int side, const FoursLimits& limits) {
    Load(cells, side, limits);
    int fives[Position::CellCount];
    if (AllFives(attacker_, fives) > 0) return Result(FoursVerdict::Win, {fives[0]});
    const int theirCount = AllFives(1 - attacker_, fives);
    if (limits.maxMoves < 2 || theirCount >= 2) return Result(FoursVerdict::None, {});
    return Deepen(limits.maxMoves, theirCount ? fives[0] : -1, {});
}

std::vector<int> FoursFinder::FiveCells(const FoursCells& cells, int side) {
    Load(cells, side, {});
    int fives[Position::CellCount];
    const int count = AllFives(attacker_, fives);
    return std::vector<int>(fives, fives + count);
}

FoursResult FoursFinder::FindStartingWith(const FoursCells& cells, int side, int first, const FoursLimits& limits) {
    assert(first >= 0 && first < Position::CellCount && cells[first] == 0);
    Load(cells, side, limits);
    if (MakesFive(first, attacker_)) return Result(FoursVerdict::Win, {first});
    int fives[Position::CellCount];
    int theirCount = AllFives(1 - attacker_, fives);
    if (limits.maxMoves < 2 || theirCount >= 2 || (theirCount == 1 && fives[0] != first))
        return Result(FoursVerdict::None, {});

    // Fives the attacker had before count as well: the defender must block them all.
    Place(first, attacker_);
    const int count = AllFives(attacker_, fives);
    if (count >= 2) return Result(FoursVerdict::Win, {first, fives[0], fives[1]});
    if (count == 0 || limits.maxMoves < 3) return Result(FoursVerdict::None, {});
    const int block = fives[0];
    Place(block, 1 - attacker_);
    theirCount = AllFives(1 - attacker_, fives);
    if (theirCount >= 2) return Result(FoursVerdict::None, {});
    return Deepen(limits.maxMoves - 1, theirCount ? fives[0] : -1, {first, block});
}

}  // namespace tumik::ai
