// SPDX-License-Identifier: GPL-3.0-or-later
// The live chart's data (see chart_data.h).
#include "chart_data.h"

#include <charconv>

#include "fields/field_kinds.h"

namespace orvane {

// Turns the figures of shown steps into three thinned series for drawing and one unthinned table
// for CSV export. Add picks the x and the three values by field kind, starts over through Start
// when the kind changes or x goes back, then appends to series and table alike. The three series
// grow and are thinned together, so points at the same index share their x. A capacity below 2 is
// raised to 2, room for the first and the newest point.
ChartData::ChartData(size_t capacity) : capacity_(capacity < 2 ? 2 : capacity) { Start(kind_); }

void ChartData::Start(FieldKindId kind) {
    kind_ = kind;
    table_.clear();
    series_.clear();
    for (const ChartLine& line : FieldKindOf(kind).chart.lines) series_.push_back({line.name, {}});
}

void ChartData::Clear(FieldKindId kind) { Start(kind); }

Message ChartData::XTitle() const { return FieldKindOf(kind_).chart.xTitle; }

void ChartData::Add(const StepFigures& f) {
    const ChartSeries& chart = FieldKindOf(f.Kind).chart;
    const double x = FigureValue(f, chart.x);
    const std::vector<Point>& first = series_.front().points;
    if (f.Kind != kind_ || (!first.empty() && x < first.back().x)) Start(f.Kind);

    for (size_t i = 0; i < chart.lines.size(); ++i)
        series_[i].points.push_back({x, FigureValue(f, chart.lines[i].figure)});
    if (series_.front().points.size() > capacity_) Thin();
    table_.push_back({x, series_[0].points.back().y, series_[1].points.back().y,
                      series_[2].points.back().y});
    if (table_.size() > kMaxTableRows) table_.pop_front();
}

namespace {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The shortest text that reads back as the same double, whatever the locale.
std::string CsvNumber(double value) {
    char text[32];
    // The shortest form of a double takes at most 24 characters, so 32 suffice and the error code
    // is not read. No terminating zero is written, hence the end taken from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string ChartData::CsvText(const std::vector<std::string>& header) const {
    std::string out;
    for (size_t i = 0; i < header.size(); ++i) out += (i ? "," : "") + CsvField(header[i]);
    out += "\r\n";
    for (const Row& row : table_) {
        for (size_t i = 0; i < row.size(); ++i) out += (i ? "," : "") + CsvNumber(row[i]);
        out += "\r\n";
    }
    return out;
}

void ChartData::Thin() {
    // Keeps the points at even positions and always the newest one.
    for (Series& s : series_) {
        std::vector<Point> kept;
        kept.reserve(s.points.size() / 2 + 1);
        for (size_t i = 0; i < s.points.size(); i += 2) kept.push_back(s.points[i]);
        // With an even count the loop skips the last index: of 4 points it keeps 0 and 2, and 3 is
        // added here. With 2001 points it ends on the newest itself, leaving 1001.
        if (s.points.size() % 2 == 0) kept.push_back(s.points.back());
        s.points = std::move(kept);
    }
}

}  // namespace orvane
