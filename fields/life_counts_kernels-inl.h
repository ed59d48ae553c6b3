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
// read by bitwise selection: each count's entry by the cell's state (a live cell's or an empty
// one's), then the entries by the count's bits 0 to 2; bit 3, set for 8 alone, chooses entry 8.
template <int Most>
struct CountTable {
    uint64_t born[9];   // all ones where an empty cell with that many neighbours is born
    uint64_t lives[9];  // where a live one survives

    CountTable(uint16_t birth, uint16_t survival) {
        for (int n = 0; n <= 8; ++n) {
            born[n] = n <= Most && ((birth >> n) & 1) ? ~uint64_t{0} : 0;
            lives[n] = n <= Most && ((survival >> n) & 1) ? ~uint64_t{0} : 0;
        }
    }

    template <class T>
    HWY_INLINE T operator()(T c0, T c1, T c2, T c3, T alive) const {
        auto entry = [&](int n) { return Select(alive, Splat(c0, born[n]), Splat(c0, lives[n])); };
        auto pair = [&](int n) { return Select(c0, entry(n), entry(n + 1)); };
        const T low = Select(c2, Select(c1, pair(0), pair(2)), Select(c1, pair(4), pair(6)));
        if constexpr (Most < 8) return low;
        return Select(c3, low, entry(8));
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
