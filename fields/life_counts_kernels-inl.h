// SPDX-License-Identifier: GPL-3.0-or-later
// The two-state Life rules read from the rows above, at and below each row of three columns, but
// the isotropic ones (life_shapes_kernels-inl.h): the von Neumann and hexagonal counts, and any
// rule by its decision diagram. A part of cell_kernels.cpp, included there once for each target
// inside its namespace, after the bitwise operations on words and vectors and ColumnStep; no
// include guard, as each target's pass takes it again.

// --- The rules read from the rows above, at and below each row of three columns

// Cell `cell` (a LifeCell) of each row's block at word (or vector) k: its column's plane of the
// row above, its own or the row below.
template <class T>
HWY_INLINE T BlockCell(const ColumnStep& s, size_t k, int cell, T tag) {
    const uint64_t* column = cell < 3 ? s.left : cell < 6 ? s.own : s.right;
    return Load(tag, column + static_cast<size_t>(cell % 3) * s.stride + k);
}

// The table of a cell's next state by its state and its count of live neighbours (0 to Most),
// read as TableNext reads its own: bitwise selection between entries in pairs of even and odd
// counts by the count's bit 0, then by bits 1 and 2; bit 3, set for 8 alone, chooses entry 8.
template <int Most>
struct CountTable {
    uint64_t even[2][5];  // [alive][count / 2]
    uint64_t flip[2][5];

    CountTable(uint16_t birth, uint16_t survival) {
        for (int alive = 0; alive < 2; ++alive)
            for (int pair = 0; pair < 5; ++pair) {
                auto entry = [&](int n) -> uint64_t {
                    return n <= Most && (((alive ? survival : birth) >> n) & 1) ? ~uint64_t{0} : 0;
                };
                even[alive][pair] = entry(2 * pair);
                flip[alive][pair] = even[alive][pair] ^ entry(2 * pair + 1);
            }
    }

    template <class T>
    HWY_INLINE T operator()(T c0, T c1, T c2, T c3, T alive) const {
        auto pair = [&](int state, int at) {
            return BitXor(Splat(c0, even[state][at]), BitAnd(c0, Splat(c0, flip[state][at])));
        };
        auto table = [&](int state) {
            const T low = Select(c2, Select(c1, pair(state, 0), pair(state, 1)),
                                 Select(c1, pair(state, 2), pair(state, 3)));
            if constexpr (Most < 8) return low;
            return Select(c3, low, Splat(c0, even[state][4]));
        };
        return Select(alive, table(0), table(1));
    }
};

// Bits 0 and 1 of the sum of three cells.
template <class T>
HWY_INLINE void FullAdd(T a, T b, T c, T& sum, T& carry) {
    const T ab = BitXor(a, b);
    sum = BitXor(ab, c);
    carry = BitOr(BitAnd(a, b), BitAnd(ab, c));
}

// The von Neumann neighbourhood's four cells, and the hexagonal one's six: the Moore block's but
// the upper right and lower left corners.
constexpr int kVonNeumannCells[4] = {kUpper, kLeft, kRight, kLower};
constexpr int kHexagonalCells[6] = {kUpperLeft, kUpper, kLeft, kRight, kLower, kLowerRight};

// A rule on N neighbours (the von Neumann one's four, the hexagonal one's six) by its state and
// its count of live neighbours: the count's three bits from adders, then the table.
template <int N>
struct NeighbourCountsNext {
    static constexpr int kPlanes = 3;
    CountTable<N> table;

    explicit NeighbourCountsNext(const LifeRule& rule) : table(rule.birth, rule.survival) {}

    template <class T>
    HWY_INLINE T operator()(const ColumnStep& s, size_t k, T alive) const {
        auto cell = [&](int i) {
            return BlockCell(s, k, N == 4 ? kVonNeumannCells[i] : kHexagonalCells[i], alive);
        };
        T c0, c1, c2, sum, carry;
        FullAdd(cell(0), cell(1), cell(2), sum, carry);
        if constexpr (N == 4) {
            const T d = cell(3);
            c0 = BitXor(sum, d);
            const T next = BitAnd(sum, d);
            c1 = BitXor(carry, next);
            c2 = BitAnd(carry, next);
        } else {
            T sum2, carry2;
            FullAdd(cell(3), cell(4), cell(5), sum2, carry2);
            c0 = BitXor(sum, sum2);
            const T low = BitAnd(sum, sum2);
            FullAdd(carry, carry2, low, c1, c2);
        }
        return table(c0, c1, c2, c0, alive);
    }
};

// Any other rule by its decision diagram (see LifeProgram). Node by node, each over a block of
// words of the column at once, so that the nodes' words are stored and loaded many at a time
// rather than each waiting for the last: each node's words in a slot of its own, the constants'
// first, and the rule's value for the whole column in `next`, which the step then reads as it reads
// the other rules' words.
class DecisionsNext {
public:
    static constexpr int kPlanes = 3;

    explicit DecisionsNext(const LifeProgram& program, int32_t words)
        : nodes_(program.nodes),
          slots_(hwy::AllocateAligned<uint64_t>((2 + nodes_.size()) * kBlock)),
          next_(static_cast<size_t>(words)) {
        std::fill_n(slots_.get(), kBlock, uint64_t{0});
        std::fill_n(slots_.get() + kBlock, kBlock, ~uint64_t{0});
    }

    // The rule's value for every word of the column.
    void Prepare(const ColumnStep& s) const {
        const size_t words = next_.size();
        for (size_t begin = 0; begin < words; begin += kBlock) {
            const size_t count = std::min(kBlock, words - begin);
            const uint64_t* cells[9];
            for (int cell = 0; cell < 9; ++cell) {
                const uint64_t* column = cell < 3 ? s.left : cell < 6 ? s.own : s.right;
                cells[cell] = column + static_cast<size_t>(cell % 3) * s.stride + begin;
            }
            uint64_t* out = slots_.get() + 2 * kBlock;
            for (const LifeDecision& node : nodes_) {
                Choose(cells[node.cell], Slot(node.no), Slot(node.yes), out, count);
                out += kBlock;
            }
            std::copy_n(out - kBlock, count, next_.data() + begin);
        }
    }

    template <class T>
    HWY_INLINE T operator()(const ColumnStep&, size_t k, T) const {
        return Load(T{}, next_.data() + k);
    }

private:
    static constexpr size_t kBlock = 64;

    const uint64_t* Slot(uint16_t node) const { return slots_.get() + node * kBlock; }

    // out[i] takes yes[i]'s bits where cell[i] has them set, no[i]'s elsewhere, for i below count.
    static void Choose(const uint64_t* cell, const uint64_t* no, const uint64_t* yes, uint64_t* out,
                       size_t count) {
        size_t i = 0;
#if !ORVANE_WORD_AT_A_TIME
        const D d;
        const size_t n = hn::Lanes(d);
        for (; i + n <= count; i += n) {
            const V c = hn::LoadU(d, cell + i), y = hn::Load(d, yes + i), o = hn::Load(d, no + i);
            hn::Store(Select(c, o, y), d, out + i);
        }
#endif
        for (; i < count; ++i) out[i] = Pick(cell[i], no[i], yes[i]);
    }

    const std::vector<LifeDecision>& nodes_;
    hwy::AlignedFreeUniquePtr<uint64_t[]> slots_;
    mutable std::vector<uint64_t> next_;
};
