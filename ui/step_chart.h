// SPDX-License-Identifier: GPL-3.0-or-later
// The live chart of the shown steps' figures: a thin view over ChartData.
#pragma once

#include <QChartView>

#include <optional>
#include <vector>

#include "session/chart_data.h"

class QLineSeries;
class QValueAxis;

namespace orvane {

/// Draws ChartData as line series in its order, under its names, against its x title. The figures
/// of one field kind differ in size by orders (a population of thousands against tens of births, an
/// energy against a cluster count), so they do not share one value axis: every kind of figure gets
/// its own, coloured as its line, and the axes follow the data's range on every refresh. The view
/// keeps no figures: each refresh replaces the lines from the data's bounded series.
class TStepChart : public QChartView {
    Q_OBJECT

public:
    explicit TStepChart(QWidget* parent = nullptr);

    void ShowData(const ChartData& data);
    /// Wide enough for three value axes and the legend beside a board that keeps most of the
    /// window.
    QSize sizeHint() const override;

private:
    void Rebuild(const ChartData& data);

    QValueAxis* axisX_;
    std::vector<QValueAxis*> axesY_;
    std::vector<QLineSeries*> lines_;
    std::vector<int> axisOf_;  // the value axis of each line
    std::optional<FieldKindId> kind_;
};

}  // namespace orvane
