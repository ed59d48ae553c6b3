// SPDX-License-Identifier: GPL-3.0-or-later
// The live chart's data: the figures of shown steps as a few bounded series, those the table of
// field kinds gives the kind (population, births and deaths against the step for the cell rules;
// energy, momentum and clusters against the time for the potential field).
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/window.h"

namespace orvane {

class ChartData {
public:
    struct Point {
        double x;
        double y;
    };
    struct Series {
        Message name;
        std::vector<Point> points;
    };

    /// At most `capacity` points per series; when full, every other point goes, so a long run
    /// keeps its whole shape at half the detail.
    explicit ChartData(size_t capacity = 2000);

    /// Adds a shown step. A step of another field kind than the last, or one that goes back in
    /// its x (a cleared or reloaded board), starts the chart afresh.
    void Add(const StepFigures& figures);
    /// Starts afresh, with no points, with the series of the given field kind.
    void Clear(FieldKindId kind);

    FieldKindId Kind() const { return kind_; }
    /// "Шаг" or "Время".
    Message XTitle() const;
    const std::vector<Series>& AllSeries() const { return series_; }

    /// Every shown step since the chart last started afresh, unthinned: the x and then each
    /// series' value. The oldest go beyond kMaxTableRows, the most rows a spreadsheet opens.
    using Row = std::array<double, 4>;
    static constexpr size_t kMaxTableRows = 1048575;
    const std::deque<Row>& Table() const { return table_; }
    /// The table as CSV (comma-separated, a point before decimals): a header line of the names
    /// given (the x title's and the series', in the window's language), then one line per row.
    std::string CsvText(const std::vector<std::string>& header) const;

private:
    void Start(FieldKindId kind);
    void Thin();

    size_t capacity_;
    FieldKindId kind_ = FieldKindId::Life;
    std::vector<Series> series_;
    std::deque<Row> table_;
};

}  // namespace orvane
