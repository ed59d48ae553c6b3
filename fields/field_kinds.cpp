// SPDX-License-Identifier: GPL-3.0-or-later
// The table of field kinds (see field_kinds.h).
#include "field_kinds.h"

#include <cmath>

namespace orvane {

namespace {

using K = MessageKey;
using F = StepFigure;

constexpr ChartSeries kCellChart{K::ChartStep,
                                 F::StepNo,
                                 {{{K::ChartPopulation, F::Population, 0},
                                   {K::ChartBirths, F::Births, 1},
                                   {K::ChartDeaths, F::Deaths, 1}}}};

// The energy, momentum and cluster count have nothing in common: an axis each.
constexpr ChartSeries kPotentialChart{K::ChartTime,
                                      F::Time,
                                      {{{K::ChartEnergy, F::Energy, 0},
                                        {K::ChartMomentum, F::Momentum, 1},
                                        {K::ChartClusters, F::Births, 2}}}};

constexpr std::array<FieldKind, kFieldKindCount> kFieldKinds = {{
    {.id = FieldKindId::Potential,
     .itemName = "miIsGravityTrue",
     .itemText = K::MenuKindPotential,
     .shortcut = "Ctrl+P",
     .caption = K::CaptionPotential,
     .batchName = "potential",
     .ruleText = "",
     .newAtEverySelection = true,
     .chart = kPotentialChart,
     .status = StepStatus::BodyMotion,
     .repeatsPassOver = false,
     .hasBodies = true},
    {.id = FieldKindId::Life,
     .itemName = "miIsLife",
     .itemText = K::MenuKindLife,
     .shortcut = "Ctrl+L",
     .caption = K::CaptionLife,
     .batchName = "life",
     .ruleText = "B3/S23",
     .newAtEverySelection = false,
     .chart = kCellChart,
     .status = StepStatus::PopulationChanges,
     .repeatsPassOver = true,
     .hasBodies = false},
    {.id = FieldKindId::Gravity,
     .itemName = "miIsGravity",
     .itemText = K::MenuKindGravity,
     .shortcut = "Ctrl+G",
     .caption = K::CaptionGravity,
     .batchName = "gravity",
     .ruleText = "",
     .newAtEverySelection = false,
     .chart = kCellChart,
     .status = StepStatus::PopulationChanges,
     .repeatsPassOver = true,
     .hasBodies = false},
}};

static_assert(InFieldKindOrder(kFieldKinds), "the entries are in the order of FieldKindId");

}  // namespace

double FigureValue(const StepFigures& f, StepFigure figure) {
    switch (figure) {
        case F::StepNo: return f.StepNo;
        case F::Time: return f.Time;
        case F::Population: return f.Population;
        case F::Births: return f.Births;
        case F::Deaths: return f.Deaths;
        case F::Energy: return f.Energy;
        case F::Momentum: return std::hypot(f.MomentumX, f.MomentumY);
    }
    return 0;
}

std::span<const FieldKind, kFieldKindCount> FieldKinds() { return kFieldKinds; }

const FieldKind& FieldKindOf(FieldKindId id) { return kFieldKinds.at(FieldKindIndex(id)); }

const FieldKind* FieldKindByBatchName(std::string_view name) {
    for (const FieldKind& kind : kFieldKinds)
        if (kind.batchName == name) return &kind;
    return nullptr;
}

}  // namespace orvane
