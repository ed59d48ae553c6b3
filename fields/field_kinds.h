// SPDX-License-Identifier: GPL-3.0-or-later
// The table of field kinds: each kind the program offers is one entry with its names (the settings
// menu's item, the window's caption, the batch runner's --kind), its menu shortcut, its rule's
// text, the series its chart shows, the status texts its steps write, and whether its repeats may
// be passed over. The settings menu, the chart, the batch runner and the step driver take their
// kinds from here. How each kind's rule is made is in session/field_rules.h: the potential field's
// rule lives in potential/, above this folder, and session/ is the lowest layer that sees every
// rule.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/message_keys.h"
#include "core/window.h"

namespace orvane {

/// A figure of a shown step, as the chart plots it.
enum class StepFigure { StepNo, Time, Population, Births, Deaths, Energy, Momentum };

/// The figure's value in a shown step's figures; the momentum is the length of its vector.
double FigureValue(const StepFigures& figures, StepFigure figure);

/// A line of the chart: its name, the figure it plots, and the value axis it is drawn against
/// (figures counted alike share one).
struct ChartLine {
    MessageKey name;
    StepFigure figure;
    int axis;
};

/// The chart of a kind's shown steps: the x axis's title and figure, and the three lines.
struct ChartSeries {
    MessageKey xTitle;
    StepFigure x;
    std::array<ChartLine, 3> lines;
};

/// What a kind's steps write to the status bar besides the step number in panel 0 and the
/// population in panel 1, which every kind's shown steps write.
enum class StepStatus {
    /// On a shown step: panel 2 the births, deaths and growth (StatusBirthsDeaths), and one of
    /// panels 3 to 5 when the population has just come to life (StatusBirthStep), died out
    /// (StatusDeathStep) or stayed the same (StatusStationaryStep).
    PopulationChanges,
    /// After every step panel 0 the steps to the next shown one (StatusStepOf); on a shown step
    /// panel 2 the clusters (StatusClusters) and panels 3 to 5 the time, the energy and the
    /// momentum (StatusTime, StatusEnergy, StatusMomentum), which the step itself sums.
    BodyMotion,
};

struct FieldKind {
    FieldKindId id;
    /// The settings menu's radio item: its object name, its text and its shortcut (a key
    /// sequence in its portable text).
    std::string_view itemName;
    MessageKey itemText;
    std::string_view shortcut;
    /// The window's caption while the kind is current.
    MessageKey caption;
    /// The batch runner's name for it (--kind).
    std::string_view batchName;
    /// The rule's text in its canonical form, for the kind whose rule is a value of the state
    /// (Life's, see life_rule.h); empty for the others.
    std::string_view ruleText;
    /// Whether every selection makes the kind's rule anew (the potential field, which so sheds its
    /// bodies) rather than only the first one (the cell rules, which keep nothing between steps).
    bool newAtEverySelection;
    ChartSeries chart;
    StepStatus status;
    /// Whether a board of the kind that comes back to an earlier state repeats from there on, so
    /// that whole periods of steps may be passed over: not for a kind with state besides the
    /// layers.
    bool repeatsPassOver;
    /// Whether the kind's state holds bodies besides the layers (the potential field's): a board
    /// file's potential section is read into it and written from it, and the cells show the
    /// bodies' colours.
    bool hasBodies;
};

inline constexpr size_t kFieldKindCount = 3;

/// Every kind, in the order of the settings menu, which is that of their ids.
std::span<const FieldKind, kFieldKindCount> FieldKinds();
const FieldKind& FieldKindOf(FieldKindId id);
/// The kind the batch runner names so, or null.
const FieldKind* FieldKindByBatchName(std::string_view name);
/// The position of the kind in FieldKinds().
constexpr size_t FieldKindIndex(FieldKindId id) { return static_cast<size_t>(id); }

/// Whether a table's rows, each with the id of a kind, are in the order of the ids, as they are
/// looked up by FieldKindIndex: one row per kind.
template <class Row>
constexpr bool InFieldKindOrder(const std::array<Row, kFieldKindCount>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (FieldKindIndex(rows[i].id) != i) return false;
    return true;
}

/// The kind current at start-up, and after Clear.
inline constexpr FieldKindId kStartUpFieldKind = FieldKindId::Potential;

}  // namespace orvane
