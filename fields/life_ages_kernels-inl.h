// SPDX-License-Identifier: GPL-3.0-or-later
// Generations' ages, moved on after a column's two-state step. A part of cell_kernels.cpp, included
// there once for each target inside its namespace; no include guard, as each target's pass takes
// it again.

// --- Generations' ages

// One word (or vector) of a column under a Generations rule: from the two-state rule's next state
// `two` and the cells' live state `old` before the step, the next live cells; the ages (bit i of a
// dying cell's state - 1 in plane i, 0 for empty and live cells, so that a cell with an age is
// dying) are moved on in place. Dying cells are not born; a live cell that does not survive starts
// at age 1; a dying one ages by one, and empties after lastAge. The ages are counted up
// bit-sliced, a carry through the planes, read from memory plane by plane (SVE's vectors can be
// no elements of an array); the count of planes is the template's, so that its loops unroll.
template <int planes, class T>
HWY_INLINE T AgeWord(T two, T old, uint64_t* const* plane, size_t k, uint64_t lastAge) {
    T dying = Splat(old, 0);
    T atLast = Splat(old, ~uint64_t{0});
    for (int i = 0; i < planes; ++i) {
        const T age = Load(old, plane[i] + k);
        dying = BitOr(dying, age);
        atLast = (lastAge >> i) & 1 ? BitAnd(atLast, age) : BitAndNot(age, atLast);
    }
    const T keep = BitOr(BitAndNot(atLast, dying), BitAndNot(two, old));
    T carry = Splat(old, ~uint64_t{0});
    for (int i = 0; i < planes; ++i) {
        const T age = Load(old, plane[i] + k);
        Store(BitAnd(BitXor(age, carry), keep), plane[i] + k);
        carry = BitAnd(age, carry);
    }
    return BitAndNot(dying, two);
}

// A column's ages moved on after the two-state step wrote `col` from `before` (its cells before
// the step): the births the step counted on dying cells are taken back from the population and
// the births; the deaths, of live cells only, stand.
template <int planes>
void AgeColumnOf(uint64_t* col, const uint64_t* before, uint64_t* const* plane, int32_t words,
                 uint64_t lastAge, int64_t counts[3]) {
    int64_t unborn = 0;
    int32_t k = 0;
#if !ORVANE_WORD_AT_A_TIME
    const D d;
    const size_t n = hn::Lanes(d);
    V lanes = hn::Zero(d);
    for (; static_cast<size_t>(k) + n <= static_cast<size_t>(words); k += static_cast<int32_t>(n)) {
        const V two = hn::LoadU(d, col + k);
        const V next =
            AgeWord<planes>(two, hn::LoadU(d, before + k), plane, static_cast<size_t>(k), lastAge);
        lanes = hn::Add(lanes, WordCounts(hn::AndNot(next, two)));
        hn::StoreU(next, d, col + k);
    }
    unborn += SumOfLanes(lanes);
#endif
    for (; k < words; ++k) {
        const uint64_t two = col[k];
        const uint64_t next =
            AgeWord<planes>(two, before[k], plane, static_cast<size_t>(k), lastAge);
        unborn += static_cast<int64_t>(hwy::PopCount(two & ~next));
        col[k] = next;
    }
    counts[0] -= unborn;
    counts[1] -= unborn;
}

void AgeColumn(uint64_t* col, const uint64_t* before, uint64_t* const* plane, int planes,
               int32_t words, uint64_t lastAge, int64_t counts[3]) {
    switch (planes) {
        case 1: return AgeColumnOf<1>(col, before, plane, words, lastAge, counts);
        case 2: return AgeColumnOf<2>(col, before, plane, words, lastAge, counts);
        case 3: return AgeColumnOf<3>(col, before, plane, words, lastAge, counts);
        case 4: return AgeColumnOf<4>(col, before, plane, words, lastAge, counts);
        case 5: return AgeColumnOf<5>(col, before, plane, words, lastAge, counts);
        case 6: return AgeColumnOf<6>(col, before, plane, words, lastAge, counts);
        case 7: return AgeColumnOf<7>(col, before, plane, words, lastAge, counts);
        default: return AgeColumnOf<kMaxAgePlanes>(col, before, plane, words, lastAge, counts);
    }
}
