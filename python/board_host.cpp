// SPDX-License-Identifier: GPL-3.0-or-later
// A board a script drives (see board_host.h).
#include "board_host.h"

#include <algorithm>

#include <stdexcept>

#include "core/fnv1a.h"
#include "core/numtext.h"
#include "files/file_io.h"
#include "files/formats.h"
#include "session/load_save.h"

namespace orvane::python {

namespace {

void GiveUpIfAsked(const Session& session) {
    if (session.Progress().Cancelled()) throw StepCancelled();
}

void Throw(const FileResult& result) {
    if (!result.ok) throw MessageError(result.error);
}

PictureLayout LayoutOf(std::optional<int32_t> cell) {
    if (!cell) return {};
    if (*cell < 1 || *cell > 4096) throw std::invalid_argument("cell takes a size from 1 to 4096");
    return {*cell, true};
}

/// FNV-1a over a state's parts.
class Fnv : public Fnv1a {
public:
    using Fnv1a::Add;
    void Add(const TBoolField& layer) { Add(layer.ColumnWords(0), layer.Bytes()); }
    void Add(const CObj& b) {
        for (int64_t v : {int64_t{b.X}, int64_t{b.Y}, int64_t{b.Color}}) Add(v);
        for (double v : {b.VX, b.VY, b.Mass, b.SX, b.SY, b.AX, b.AY}) Add(v);
        Add(b.Name);
    }
};

}  // namespace

std::optional<PictureKind> PictureKindForPath(const std::string& path) {
    auto ends = [&](const std::string& ending) {
        return path.size() >= ending.size() &&
               path.compare(path.size() - ending.size(), ending.size(), ending) == 0;
    };
    for (const PictureFormat& f : StillPictureFormats())
        if (ends(f.ending)) return f.kind;
    if (ends(AnimationFormat().ending)) return PictureKind::Gif;
    return std::nullopt;
}

BoardHost::BoardHost(int32_t columns, int32_t rows, FieldKindId kind, const std::string& rule,
                     int threads)
    : session_(window_, Rules::Fast, threads) {
    // Scripts read and write reals with a point, whatever the user's locale says.
    session_.SetFormat({'.'});
    session_.Resize(columns, rows);
    session_.SetLifeRule(rule);
    session_.SelectFieldKind(kind);
}

StepReport BoardHost::Step(int64_t n) {
    StepReport report;
    for (int64_t i = 0; i < n; ++i) {
        GiveUpIfAsked(session_);
        report = session_.DoStep(settings);
    }
    return report;
}

RunRecord BoardHost::Run(int64_t n) {
    RunRecord record;
    record.totals = RunSteps(session_, settings, n, [&](const StepReport& report, int64_t) {
        if (report.shown) {
            record.shown.push_back(report);
            std::vector<Message>& panels = record.status.emplace_back();
            for (int panel = 0; panel <= 5; ++panel) panels.push_back(window_.StatusMessage(panel));
        }
        GiveUpIfAsked(session_);
    });
    return record;
}

Message BoardHost::Load(const std::string& path, bool keepBuffer) {
    const FileFormat* format = FormatForPath(path);
    LoadedFile load = StartLoad(session_);
    ReadFileInto(load, path, format ? *format : ContentFormat());
    const Board& now = session_.board();
    if (load.board.ColCount == now.ColCount && load.board.RowCount == now.RowCount) {
        // The words read go into the board's own buffer, which views may be looking at.
        Board own;
        session_.EditCells([&](Board& board) {
            own = std::move(board);
            return true;
        });
        own.Cells = load.board.Cells;
        own.Trail = load.board.Trail;
        load.board = std::move(own);
    } else if (keepBuffer) {
        throw BufferMoves{};
    }
    const FileResult result = FinishLoad(session_, std::move(load), path);
    Throw(result);
    return result.note;
}

void BoardHost::Save(const std::string& path) const {
    const FileFormat* format = FormatForPath(path);
    if (!format || !format->write) {
        std::string endings;
        for (const FileFormat& f : FileFormats())
            if (f.write)
                for (const std::string& e : f.endings) endings += (endings.empty() ? "" : ", ") + e;
        throw std::invalid_argument("the program writes boards as " + endings + ": not " + path);
    }
    Throw(SaveFile(session_, path));
}

void BoardHost::SavePicture(const std::string& path, std::optional<int32_t> cell) const {
    const std::optional<PictureKind> kind = PictureKindForPath(path);
    if (!kind || *kind == PictureKind::Gif)
        throw std::invalid_argument("a picture is written as .png or .svg: not " + path);
    const PictureLayout layout = LayoutOf(cell);
    if (*kind == PictureKind::Png) CheckPictureFits(session_.board(), *kind, layout);
    Throw(orvane::SavePicture(session_, path, *kind, layout));
}

void BoardHost::StartAnimation(std::optional<int32_t> cell, int32_t delayMilliseconds) {
    if (delayMilliseconds < 0) throw std::invalid_argument("delay_ms must not be negative");
    animation_.reset();
    animation_.emplace(session_, LayoutOf(cell), delayMilliseconds);
    session_.SetOnShownStep([this](const Session& shown) {
        if (!animation_->Full()) animation_->Add(shown);
    });
}

void BoardHost::FinishAnimation(const std::string& path) {
    if (!animation_) throw std::logic_error("no animation is being recorded");
    session_.SetOnShownStep({});
    const FileResult result = animation_->Finish(path);
    animation_.reset();
    Throw(result);
}

std::vector<uint8_t> BoardHost::CellBytes(bool trail) const {
    const Board& b = session_.board();
    std::vector<uint8_t> bytes(static_cast<size_t>(b.ColCount) * static_cast<size_t>(b.RowCount));
    for (int32_t c = 0; c < b.ColCount; ++c)
        for (int32_t r = 0; r < b.RowCount; ++r)
            bytes[static_cast<size_t>(r) * b.ColCount + c] =
                static_cast<uint8_t>(trail ? b.Trail[c][r] : CellState(b, c, r));
    return bytes;
}

void BoardHost::SetCellBytes(const uint8_t* bytes, bool trail) {
    const Board& now = session_.board();
    const size_t cells = static_cast<size_t>(now.ColCount) * static_cast<size_t>(now.RowCount);
    if (!trail && std::any_of(bytes, bytes + cells, [&](uint8_t v) { return v >= now.States; }))
        throw std::invalid_argument("a cell's state is 0 to " + std::to_string(now.States - 1) +
                                    " under the rule " + session_.LifeRuleText());
    session_.EditCells([&](Board& b) {
        for (int32_t c = 0; c < b.ColCount; ++c)
            for (int32_t r = 0; r < b.RowCount; ++r) {
                const uint8_t v = bytes[static_cast<size_t>(r) * b.ColCount + c];
                if (trail)
                    b.Trail[c][r] = v != 0;
                else
                    SetCellState(b, c, r, v);
            }
        return true;
    });
}

void BoardHost::PutBodies(double G, const std::vector<BodyRow>& rows) {
    if (!session_.PotentialFieldCurrent()) session_.SelectFieldKind(FieldKindId::Potential);
    CovGravityTrue read;
    read.G = G;
    read.Time = 0;
    std::vector<CObj>& bodies = read.Bodies.emplace();
    for (const BodyRow& row : rows) {
        if (row.mass == 0) throw std::invalid_argument("a body's mass must not be zero");
        bodies.emplace_back(static_cast<int32_t>(row.x), static_cast<int32_t>(row.y), row.vx,
                            row.vy, row.mass, Utf8ToCp1251(row.name), row.color);
    }
    // The board's own buffer goes back with the bodies' cells put in.
    Board own;
    session_.EditCells([&](Board& board) {
        own = std::move(board);
        return true;
    });
    for (const CObj& b : bodies) {
        if (!own.Contains(b.X, b.Y)) continue;
        own.Cells[b.X][b.Y] = true;
        own.Trail[b.X][b.Y] = false;
    }
    session_.PutLoaded(std::move(own), &read, std::nullopt);
}

std::vector<BodyRow> BoardHost::Bodies() const {
    std::vector<BodyRow> rows;
    const CovGravityTrue* field = session_.PotentialField();
    if (!field || !field->Bodies) return rows;
    for (const CObj& b : *field->Bodies) {
        BodyRow row{Cp1251ToUtf8(b.Name), b.Color, b.Mass, b.X + b.SX, b.Y + b.SY, b.VX, b.VY, -1};
        const CComplexObjList& clusters = field->Clusters;
        for (size_t i = 0; i < clusters.Items.size(); ++i)
            if (clusters.Items[i]->HasMember(&b)) {
                row.cluster = static_cast<int64_t>(i);
                break;
            }
        rows.push_back(std::move(row));
    }
    return rows;
}

uint64_t BoardHost::StateHash() const {
    const SessionState state = session_.Save();
    Fnv h;
    for (int64_t v : {int64_t{state.board.ColCount}, int64_t{state.board.RowCount},
                      int64_t{state.StepNo}, int64_t{state.PrevPopulation}, int64_t{state.Births},
                      int64_t{state.Deaths}, static_cast<int64_t>(state.Kind)})
        h.Add(v);
    h.Add(state.board.Cells);
    h.Add(state.board.Trail);
    for (const TBoolField& plane : state.board.Ages) h.Add(plane);
    h.Add(session_.LifeRuleText());
    const PotentialState& p = state.Potential;
    h.Add(p.G);
    h.Add(p.Time);
    h.Add(int64_t{p.SubSteps});
    h.Add(static_cast<int64_t>(p.Bodies ? p.Bodies->size() : -1));
    if (p.Bodies)
        for (const CObj& b : *p.Bodies) h.Add(b);
    for (const PotentialState::Cluster& c : p.Clusters) {
        h.Add(c.summary);
        for (size_t m : c.members) h.Add(static_cast<int64_t>(m));
    }
    return h.Value();
}

}  // namespace orvane::python
