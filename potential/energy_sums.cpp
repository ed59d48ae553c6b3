// SPDX-License-Identifier: GPL-3.0-or-later
// The sums of a shown step, or of the bodies as they stand: the energy (each body's kinetic energy
// less the potential of every pair) and the momentum, plain and with the pairs' terms shared among
// threads.
//
// Each term is rounded before it is added, and the sums take them in the plain order: body after
// body, its own terms and then its pairs with the later bodies. The shared sums compute the terms
// of a group of rows on every thread, a piece of a row at a time, into a table, and then add the
// group's terms on the caller in that order; the sums are the plain ones to the last bit.
#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "potential_internal.h"
#include "rounding.h"

namespace orvane::potential_detail {

namespace {

// From this many bodies on the terms are shared; a group of rows holds about kGroupTerms terms
// (a table of two mebibytes), in pieces of at most kPieceTerms, some tens of microseconds each.
constexpr size_t kSharedBodies = 512;
constexpr size_t kGroupTerms = size_t{1} << 18;
constexpr size_t kPieceTerms = size_t{1} << 12;

// A pair at one and the same position has no finite potential: the sums leave it out. Its place
// in the table holds a signalling NaN, which no arithmetic gives.
constexpr uint64_t kLeftOut = 0x7ff4000000000001;

void AddOwnTerms(CovGravityTrue::Totals& t, const CObj& b) {
    t.E = t.E + Rounded(b.Mass * (b.VX * b.VX + b.VY * b.VY) / 2);
    t.Px = t.Px + Rounded(b.Mass * b.VX);
    t.Py = t.Py + Rounded(b.Mass * b.VY);
}

// The pair's potential term, false for a pair at one position.
bool PairTerm(double G, const CObj& b, const CObj& c, double& term) {
    const double dx = (b.X + b.SX) - (c.X + c.SX);
    const double dy = (b.Y + b.SY) - (c.Y + c.SY);
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) return false;
    term = Rounded(G * b.Mass * c.Mass / d);
    return true;
}

void GiveUpIfAsked(const StepProgress* progress) {
    if (progress && progress->Preempted()) throw StepCancelled();
}

// A piece of a row's pairs: body i with the bodies [j0, j1), whose terms go to the table from at.
struct Piece {
    size_t i, j0, j1, at;
};

}  // namespace

CovGravityTrue::Totals EnergyAndMomentum(const CovGravityTrue& f, const StepProgress* progress) {
    CovGravityTrue::Totals t;
    if (!f.Bodies) return t;
    const std::vector<CObj>& bodies = *f.Bodies;
    const size_t n = bodies.size();
    for (size_t i = 0; i < n; ++i) {
        GiveUpIfAsked(progress);
        AddOwnTerms(t, bodies[i]);
        for (size_t j = i + 1; j < n; ++j) {
            double term;
            if (PairTerm(f.G, bodies[i], bodies[j], term)) t.E = t.E - term;
        }
    }
    return t;
}

CovGravityTrue::Totals EnergyAndMomentumShared(const CovGravityTrue& f, Workers& workers,
                                               const StepProgress* progress) {
    if (!f.Bodies || f.Bodies->size() < kSharedBodies || workers.Threads() < 2)
        return EnergyAndMomentum(f, progress);
    const std::vector<CObj>& bodies = *f.Bodies;
    const size_t n = bodies.size();
    CovGravityTrue::Totals t;
    std::vector<double> terms;
    std::vector<Piece> pieces;
    for (size_t first = 0; first < n;) {
        // The group: rows from first on while their terms fit, at least one row.
        pieces.clear();
        size_t count = 0, last = first;
        for (; last < n && (last == first || count + (n - 1 - last) <= kGroupTerms); ++last)
            for (size_t j0 = last + 1; j0 < n; j0 += kPieceTerms) {
                const size_t j1 = std::min(n, j0 + kPieceTerms);
                pieces.push_back({last, j0, j1, count});
                count += j1 - j0;
            }
        terms.resize(count);
        auto compute = [&](int32_t k) {
            GiveUpIfAsked(progress);
            const Piece& p = pieces[static_cast<size_t>(k)];
            double* out = terms.data() + p.at;
            for (size_t j = p.j0; j < p.j1; ++j)
                if (!PairTerm(f.G, bodies[p.i], bodies[j], *out++))
                    out[-1] = std::bit_cast<double>(kLeftOut);
        };
        workers.ForEach(static_cast<int32_t>(pieces.size()), compute);
        // The terms are in the table in the plain order, row after row.
        const double* term = terms.data();
        for (size_t i = first; i < last; ++i) {
            AddOwnTerms(t, bodies[i]);
            for (size_t j = i + 1; j < n; ++j, ++term)
                if (std::bit_cast<uint64_t>(*term) != kLeftOut) t.E = t.E - *term;
        }
        first = last;
    }
    return t;
}

}  // namespace orvane::potential_detail

namespace orvane {

CovGravityTrue::Totals CovGravityTrue::TotalsNow() const {
    return potential_detail::EnergyAndMomentum(*this);
}

}  // namespace orvane
