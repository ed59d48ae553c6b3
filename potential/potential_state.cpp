// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field's state as a value (see potential_state.h).
#include "potential_state.h"

#include "potential_field.h"

namespace orvane {

// Save turns each cluster's member pointers into indices, and Restore turns them back into
// pointers into the field's new copy of the bodies. Restore only copies from the state, so one
// state can be put back repeatedly.
PotentialState PotentialState::Save(const CovGravityTrue& field) {
    PotentialState state;
    state.G = field.G;
    state.Time = field.Time;
    state.SubSteps = field.SubSteps;
    state.Bodies = field.Bodies;
    if (!field.Bodies) return state;
    const CObj* first = field.Bodies->data();
    for (const auto& cluster : field.Clusters.Items) {
        Cluster copy{static_cast<const CObj&>(*cluster), {}};
        // Subtraction gives the index only while members point into this same vector: the third
        // body gives 2.
        for (const CObj* m : cluster->Members)
            copy.members.push_back(static_cast<size_t>(m - first));
        state.Clusters.push_back(std::move(copy));
    }
    return state;
}

void PotentialState::Restore(CovGravityTrue& field) const {
    field.G = G;
    field.Time = Time;
    field.SubSteps = SubSteps;
    field.Clusters.FreeAll();
    // Members point into this vector, so the old clusters go before it is replaced and the new
    // ones are built after.
    field.Bodies = Bodies;
    for (const Cluster& copy : Clusters) {
        auto cluster = std::make_unique<CComplexObj>();
        static_cast<CObj&>(*cluster) = copy.summary;
        for (size_t k : copy.members) cluster->Members.push_back(&(*field.Bodies)[k]);
        field.Clusters.Items.push_back(std::move(cluster));
    }
}

size_t PotentialState::Bytes() const {
    size_t bytes = 0;
    if (Bodies)
        for (const CObj& b : *Bodies) bytes += sizeof(CObj) + b.Name.size();
    // Counts elements in use, not spare vector capacity.
    for (const Cluster& c : Clusters) bytes += sizeof(Cluster) + c.members.size() * sizeof(size_t);
    return bytes;
}

}  // namespace orvane
