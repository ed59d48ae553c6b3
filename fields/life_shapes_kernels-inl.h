// SPDX-License-Identifier: GPL-3.0-or-later
// The isotropic Life rules' kernel: the table of counts, corrected where Hensel's shapes of a count
// differ. A part of cell_kernels.cpp, included there once for each target inside its namespace,
// after life_counts_kernels-inl.h; no include guard, as each target's pass takes it again.

// --- Isotropic rules

// Bits 0 to 2 of the sum of four cells.
template <class T>
HWY_INLINE void AddFour(T a, T b, T c, T d, T& s0, T& s1, T& s2) {
    const T ab = BitXor(a, b), cd = BitXor(c, d);
    const T abBoth = BitAnd(a, b), cdBoth = BitAnd(c, d);
    s0 = BitXor(ab, cd);
    s1 = BitXor(BitXor(abBoth, cdBoth), BitAnd(ab, cd));
    s2 = BitAnd(abBoth, cdBoth);
}

// An isotropic rule: its table by the count of live neighbours, corrected at the counts where the
// shapes of a count differ (`Lettered`): there the cells whose shape is one of `letters` take the
// other value than the table's. A count n's shapes are told apart by a few features of the
// neighbourhood y, the live neighbours for n up to 4, the dead ones for n from 5 on (Hensel's
// letters of n name the shapes of the dead neighbours as those of 8 - n name the live ones), with
// m = min(n, 8 - n) cells: how many of its corners it has (cc), whether it has two opposite
// corners (Copp) or edges (Eopp), whether one or two of the eight pairs of a corner and an edge
// beside it (A1, A2), an edge with both corners beside it (F), a corner with both edges beside it
// (G). Each letter is a conjunction of those, for its m.
class ShapesNext {
public:
    static constexpr int kPlanes = 3;

    explicit ShapesNext(const LifeProgram& program)
        : table_(Uncorrected(program.rule, 0), Uncorrected(program.rule, 1)) {
        const LifeRule& rule = program.rule;
        for (int state = 0; state < 2; ++state)
            for (int n = 1; n <= 7; ++n) {
                const uint16_t shapes = (state ? rule.survivalShapes : rule.birthShapes)[n];
                if (!(((state ? rule.survival : rule.birth) >> n) & 1) || shapes == 0) continue;
                const uint16_t all = uint16_t((1u << HenselLetters(n).size()) - 1);
                const uint16_t letters = Majority(shapes, all) ? uint16_t(all & ~shapes) : shapes;
                (n <= 4 ? low_ : high_).Add({n, state, letters});
            }
    }

    template <class T>
    HWY_INLINE T operator()(const ColumnStep& s, size_t k, T alive) const {
        const T a = BlockCell(s, k, kUpperLeft, alive), n = BlockCell(s, k, kUpper, alive);
        const T b = BlockCell(s, k, kUpperRight, alive), e = BlockCell(s, k, kRight, alive);
        const T c = BlockCell(s, k, kLowerRight, alive), so = BlockCell(s, k, kLower, alive);
        const T d = BlockCell(s, k, kLowerLeft, alive), w = BlockCell(s, k, kLeft, alive);
        T k0, k1, k2, q0, q1, q2;
        AddFour(a, b, c, d, k0, k1, k2);
        AddFour(n, e, so, w, q0, q1, q2);
        // The count's bits: the corners' and the edges' sums added.
        const T s0 = BitXor(k0, q0), carry0 = BitAnd(k0, q0);
        T s1, carry1, s2, s3;
        FullAdd(k1, q1, carry0, s1, carry1);
        FullAdd(k2, q2, carry1, s2, s3);
        T next = table_(s0, s1, s2, s3, alive);
        // cc == v from the corners' sum, whose bit 2 is set for 4 alone.
        const T none = BitNot(BitOr(BitOr(k0, k1), k2));
        const T one = BitAnd(k0, BitNot(k1)), two = BitAnd(BitNot(k0), k1), three = BitAnd(k0, k1);
        if (!low_.entries.empty())
            next = BitXor(next, Corrections(low_, s0, s1, s2, alive, a, n, b, e, c, so, d, w, none,
                                            one, two, three, k2));
        if (!high_.entries.empty())
            next = BitXor(next, Corrections(high_, s0, s1, s2, alive, BitNot(a), BitNot(n),
                                            BitNot(b), BitNot(e), BitNot(c), BitNot(so), BitNot(d),
                                            BitNot(w), k2, three, two, one, none));
        return next;
    }

private:
    struct Lettered {
        int count;
        int state;         // 0 birth, 1 survival
        uint16_t letters;  // bit i for HenselLetters(count)[i] whose cells take the other value
    };
    // The lettered counts of one side, and the features their letters need.
    struct Side {
        std::vector<Lettered> entries;
        bool opposite = false;       // Copp, Eopp
        bool adjacent = false;       // A1
        bool pairs = false;          // A2
        bool edgeBetween = false;    // F
        bool cornerBetween = false;  // G

        void Add(const Lettered& entry) {
            entries.push_back(entry);
            const int m = entry.count <= 4 ? entry.count : 8 - entry.count;
            const uint16_t letters = entry.letters;
            opposite |= (m == 2 && (letters & 0b110011)) || (m == 3 && (letters & 0b1110110000)) ||
                        (m == 4 && (letters & 0b1110010011100));
            pairs |= (m == 3 && (letters & 0b0100111000)) || (m == 4 && (letters & 0b1101101100));
            adjacent |= pairs || (m == 2 && (letters & 0b1100)) ||
                        (m == 3 && (letters & 0b101111100));
            edgeBetween |= m == 4 && (entry.letters & 0b10000010000);
            cornerBetween |= m == 4 && (entry.letters & 0b100010000000);
        }
    };

    static bool Majority(uint16_t shapes, uint16_t all) {
        return 2 * __builtin_popcount(shapes) > __builtin_popcount(all);
    }

    // The table's counts: at a lettered count, the value most of its shapes take.
    static uint16_t Uncorrected(const LifeRule& rule, int state) {
        uint16_t counts = state ? rule.survival : rule.birth;
        for (int n = 1; n <= 7; ++n) {
            const uint16_t shapes = (state ? rule.survivalShapes : rule.birthShapes)[n];
            const uint16_t all = uint16_t((1u << HenselLetters(n).size()) - 1);
            if (((counts >> n) & 1) && shapes != 0 && !Majority(shapes, all))
                counts = uint16_t(counts & ~(1u << n));
        }
        return counts;
    }

    // The cells of the lettered counts whose shapes take the other value, from the neighbourhood
    // y (its ring: corner a, edge n, corner b, edge e, ... edge w) with its count of corners as
    // cc0 to cc4.
    template <class T>
    HWY_INLINE T Corrections(const Side& side, T s0, T s1, T s2, T alive, T a, T n, T b, T e, T c,
                             T so, T d, T w, T cc0, T cc1, T cc2, T cc3, T cc4) const {
        const T zero = BitXor(a, a);
        const T copp = side.opposite ? BitOr(BitAnd(a, c), BitAnd(b, d)) : zero;
        const T eopp = side.opposite ? BitOr(BitAnd(n, so), BitAnd(e, w)) : zero;
        // At least one and at least two of the ring's adjacent pairs.
        T a1 = zero, a2 = zero;
        if (side.adjacent) {
            a1 = BitAnd(a, n);
            auto pairWith = [&](T p) {
                if (side.pairs) a2 = BitOr(a2, BitAnd(a1, p));
                a1 = BitOr(a1, p);
            };
            pairWith(BitAnd(n, b));
            pairWith(BitAnd(b, e));
            pairWith(BitAnd(e, c));
            pairWith(BitAnd(c, so));
            pairWith(BitAnd(so, d));
            pairWith(BitAnd(d, w));
            pairWith(BitAnd(w, a));
        }
        const T f = side.edgeBetween
                        ? BitOr(BitOr(BitAnd(n, BitAnd(a, b)), BitAnd(e, BitAnd(b, c))),
                                BitOr(BitAnd(so, BitAnd(c, d)), BitAnd(w, BitAnd(d, a))))
                        : zero;
        const T g = side.cornerBetween
                        ? BitOr(BitOr(BitAnd(a, BitAnd(n, w)), BitAnd(b, BitAnd(n, e))),
                                BitOr(BitAnd(c, BitAnd(e, so)), BitAnd(d, BitAnd(so, w))))
                        : zero;
        const T notA1 = BitNot(a1), notA2 = BitNot(a2);
        const T oneA = BitAnd(a1, notA2);
        const T notCopp = BitNot(copp), notEopp = BitNot(eopp);
        T out = zero;
        for (const Lettered& entry : side.entries) {
            const int count = entry.count;
            auto bit = [&](T v, int i) { return (count >> i) & 1 ? v : BitNot(v); };
            const T at = BitAnd(BitAnd(bit(s0, 0), bit(s1, 1)),
                                BitAnd(bit(s2, 2), entry.state ? alive : BitNot(alive)));
            T shapes = zero;
            // Letter i's cells, computed only for the letters that take the other value.
            auto letter = [&](int i, auto cells) {
                if ((entry.letters >> i) & 1) shapes = BitOr(shapes, cells());
            };
            switch (count <= 4 ? count : 8 - count) {
                case 1:
                    letter(0, [&] { return cc1; });
                    letter(1, [&] { return cc0; });
                    break;
                case 2:
                    letter(0, [&] { return BitAnd(cc2, notCopp); });
                    letter(1, [&] { return BitAnd(cc0, notEopp); });
                    letter(2, [&] { return BitAnd(cc1, notA1); });
                    letter(3, [&] { return BitAnd(cc1, a1); });
                    letter(4, [&] { return BitAnd(cc0, eopp); });
                    letter(5, [&] { return BitAnd(cc2, copp); });
                    break;
                case 3:
                    letter(0, [&] { return cc3; });
                    letter(1, [&] { return cc0; });
                    letter(2, [&] { return BitAnd(cc1, notA1); });
                    letter(3, [&] { return BitAnd(cc1, a2); });
                    letter(4, [&] { return BitAnd(BitAnd(cc2, notCopp), a2); });
                    letter(5, [&] { return BitAnd(BitAnd(cc2, notCopp), oneA); });
                    letter(6, [&] { return BitAnd(cc2, notA1); });
                    letter(7, [&] { return BitAnd(cc2, copp); });
                    letter(8, [&] { return BitAnd(BitAnd(cc1, oneA), notEopp); });
                    letter(9, [&] { return BitAnd(cc1, eopp); });
                    break;
                default: {
                    const T near = BitAnd(cc2, notCopp), far = BitAnd(cc2, copp);
                    const T nearSides = BitAnd(near, notEopp), nearOpposite = BitAnd(near, eopp);
                    const T farSides = BitAnd(far, notEopp);
                    letter(0, [&] { return cc4; });
                    letter(1, [&] { return cc0; });
                    letter(2, [&] { return BitAnd(nearSides, notA2); });
                    letter(3, [&] { return BitAnd(nearSides, a2); });
                    letter(4, [&] { return BitAnd(nearOpposite, BitNot(f)); });
                    letter(5, [&] { return BitAnd(cc3, a2); });
                    letter(6, [&] { return BitAnd(cc3, notA2); });
                    letter(7, [&] { return BitAnd(farSides, g); });
                    letter(8, [&] { return BitAnd(cc1, notA2); });
                    letter(9, [&] { return BitAnd(cc1, a2); });
                    letter(10, [&] { return BitAnd(nearOpposite, f); });
                    letter(11, [&] { return BitAnd(farSides, BitNot(g)); });
                    letter(12, [&] { return BitAnd(far, eopp); });
                    break;
                }
            }
            out = BitOr(out, BitAnd(at, shapes));
        }
        return out;
    }

    CountTable<8> table_;
    Side low_, high_;  // the lettered counts up to 4, and from 5 on
};
