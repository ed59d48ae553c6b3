// SPDX-License-Identifier: GPL-3.0-or-later
// The live chart of the shown steps' figures (see step_chart.h).
#include "step_chart.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "fields/field_kinds.h"
#include "form_font.h"
#include "library_texts.h"

namespace orvane {

namespace {

/// 1, 2 or 5 times a power of ten, the smallest such not below raw.
double RoundTick(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

/// A range of whole ticks, about five, around every value. A line flat within a ten-thousandth of
/// its size is drawn flat: the wobble of a conserved energy or momentum is rounding, not news.
void FitAxis(QValueAxis* axis, double low, double high) {
    if (low > high) low = high = 0;
    const double size = std::max(std::abs(low), std::abs(high));
    if (high - low <= 1e-4 * size) {
        const double middle = (low + high) / 2;
        const double pad = middle == 0 ? 1 : std::abs(middle) * 0.1;
        low = middle - pad;
        high = middle + pad;
    }
    const double tick = RoundTick((high - low) / 4);
    low = std::floor(low / tick) * tick;
    high = std::ceil(high / tick) * tick;
    axis->setRange(low, high);
    axis->setTickCount(static_cast<int>(std::lround((high - low) / tick)) + 1);
}

}  // namespace

TStepChart::TStepChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(300, 220);
    QChart* c = chart();
    c->setFont(FormFont());
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setFont(FormFont());

    axisX_ = new QValueAxis(c);
    axisX_->setLabelFormat("%g");
    axisX_->setLabelsFont(FormFont());
    axisX_->setTitleFont(FormFont());
    c->addAxis(axisX_, Qt::AlignBottom);
}

QSize TStepChart::sizeHint() const { return {460, 320}; }

void TStepChart::Rebuild(const ChartData& data) {
    QChart* c = chart();
    c->removeAllSeries();
    for (QValueAxis* axis : axesY_) {
        c->removeAxis(axis);
        delete axis;
    }
    axesY_.clear();
    lines_.clear();

    kind_ = data.Kind();
    axisOf_.clear();
    // Figures counted alike share an axis; the table of field kinds tells which.
    for (const ChartLine& line : FieldKindOf(data.Kind()).chart.lines) axisOf_.push_back(line.axis);

    const std::vector<ChartData::Series>& all = data.AllSeries();
    for (size_t i = 0; i < all.size(); ++i) {
        auto* line = new QLineSeries(c);
        c->addSeries(line);
        line->attachAxis(axisX_);
        const int a = axisOf_.at(i);
        if (a >= static_cast<int>(axesY_.size())) {
            auto* axis = new QValueAxis(c);
            axis->setLabelFormat("%g");
            axis->setLabelsFont(FormFont());
            // An axis of one line takes the line's colour, so the reader knows whose scale it is.
            axis->setLabelsColor(line->color());
            axis->setLinePenColor(line->color());
            axis->setGridLineVisible(a == 0);
            c->addAxis(axis, a == 0 ? Qt::AlignLeft : Qt::AlignRight);
            axesY_.push_back(axis);
        } else {
            // A shared axis belongs to no one line's colour.
            axesY_[a]->setLabelsColor(axisX_->labelsColor());
            axesY_[a]->setLinePenColor(axisX_->linePenColor());
        }
        line->attachAxis(axesY_[a]);
        lines_.push_back(line);
    }
}

void TStepChart::ShowData(const ChartData& data) {
    if (kind_ != data.Kind() || lines_.size() != data.AllSeries().size()) Rebuild(data);
    // Named on every refresh, so that a change of language shows at the next one.
    axisX_->setTitleText(LibraryText(data.XTitle()));
    for (size_t i = 0; i < lines_.size(); ++i)
        lines_[i]->setName(LibraryText(data.AllSeries()[i].name));

    constexpr double inf = std::numeric_limits<double>::infinity();
    double xLow = inf, xHigh = -inf;
    std::vector<double> low(axesY_.size(), inf), high(axesY_.size(), -inf);
    const std::vector<ChartData::Series>& all = data.AllSeries();
    for (size_t i = 0; i < all.size(); ++i) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(all[i].points.size()));
        const int a = axisOf_[i];
        for (const ChartData::Point& p : all[i].points) {
            points.append(QPointF(p.x, p.y));
            xLow = std::min(xLow, p.x);
            xHigh = std::max(xHigh, p.x);
            low[a] = std::min(low[a], p.y);
            high[a] = std::max(high[a], p.y);
        }
        lines_[i]->replace(points);
    }
    FitAxis(axisX_, xLow, xHigh);
    for (size_t a = 0; a < axesY_.size(); ++a) FitAxis(axesY_[a], low[a], high[a]);
}

}  // namespace orvane
