// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field's state as a value, the one list of what a step, a load or an undo can change
// in the field: kept by undo (with the rest of the session's state) and by a step's rollback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "bodies.h"

namespace orvane {

class CovGravityTrue;

/// G, the time, the sub-step count, the bodies and the clusters. The clusters point into the
/// bodies, so they are kept as positions in Bodies and rebuilt over the bodies put back. What a
/// field keeps beyond its state (its rules, its threads, a set-up's answers, the last shown sums)
/// is not part of it.
struct PotentialState {
    struct Cluster {
        CObj summary;
        std::vector<size_t> members;  // positions in Bodies
        bool operator==(const Cluster&) const = default;
    };

    double G = 0;
    double Time = 0;
    int32_t SubSteps = 0;
    std::optional<std::vector<CObj>> Bodies;
    std::vector<Cluster> Clusters;

    static PotentialState Save(const CovGravityTrue& field);
    /// Puts the state in place of the field's, clusters and all.
    void Restore(CovGravityTrue& field) const;
    /// The memory the bodies and clusters take beyond the state itself.
    size_t Bytes() const;

    bool operator==(const PotentialState&) const = default;
};

}  // namespace orvane
