// SPDX-License-Identifier: GPL-3.0-or-later
// The board file's writer and reader (see board_file.h).
#include "board_file.h"

#include <algorithm>

#include "core/board_region.h"
#include "core/numtext.h"
#include "files/file_text.h"
#include "potential/potential_field.h"

namespace orvane {

namespace {

constexpr const char* kLineEnd = "\r\n";

void AppendLayer(std::string& out, const TBoolField& layer, int32_t columns, int32_t rows) {
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) out += layer[c][r] ? '1' : '0';
        out += kLineEnd;
    }
}

void AppendLine(std::string& out, std::string_view text) {
    out += text;
    out += kLineEnd;
}

[[noreturn]] void ThrowEndedEarly(Message what) {
    throw MessageError(Message(MessageKey::FileEndedEarly, {std::move(what)}));
}

class BoardFileReader {
public:
    BoardFileReader(LoadTarget target, std::string_view bytes, LoadReport& report)
        : target_(target), in_(bytes, target.progress), report_(report) {}

    void Read() {
        // The first two lines read as empty at the end of the file, as every missing line of the
        // original format did, so an empty file gives the conversion error of an empty line.
        std::string_view line;
        in_.ReadLine(line);
        const int32_t columns = StrToInt(line);
        in_.ReadLine(line);
        const int32_t rows = StrToInt(line);
        if (columns <= 0 || rows <= 0)
            throw MessageError(Message(MessageKey::BoardFileBadSize, {columns, rows}));

        Board& board = target_.board;
        ResizeBoard(board, std::max(columns, board.ColCount), std::max(rows, board.RowCount));

        // The file's cells have two states: those it writes are live or empty, none dying.
        ClearDying(board, {0, 0, columns, rows});
        ReadLayer(board.Cells, columns, rows, "Cells");
        if (!target_.potential) return;
        if (in_.AtEnd()) return;
        ReadPotentialSection(*target_.potential, columns, rows);
    }

private:
    // Row by row, C characters whatever they are (line ends included), then the rest of the line.
    void ReadLayer(TBoolField& layer, int32_t columns, int32_t rows, const char* name) {
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t c = 0; c < columns; ++c) {
                char ch;
                if (!in_.ReadChar(ch))
                    ThrowEndedEarly(Message(MessageKey::LayerBrokenOff,
                                            {name, int64_t{r} + 1, rows}));
                layer[c][r] = ch != '0';
            }
            in_.SkipLine();
        }
    }

    std::string_view NextLine(const MessageArg& what) {
        std::string_view line;
        const int64_t number = in_.LineNumber();
        if (!in_.ReadLine(line)) ThrowEndedEarly(Message(MessageKey::MissingLine, {number, what}));
        return line;
    }

    double NextReal(const MessageArg& what) { return StrToFloat(NextLine(what)); }
    int32_t NextInt(const MessageArg& what) { return StrToInt(NextLine(what)); }

    void ReadPotentialSection(CovGravityTrue& field, int32_t columns, int32_t rows) {
        ReadLayer(target_.board.Trail, columns, rows, "Trail");
        field.G = NextReal("G");
        report_.StepNo = NextInt(Message(MessageKey::PartStepNo));
        field.Time = NextReal(Message(MessageKey::PartTime));
        report_.Time = field.Time;
        const int32_t count = NextInt(Message(MessageKey::PartBodyCount));

        // The clusters go first: they point into the body list that is emptied next.
        field.Clusters.FreeAll();
        if (!field.Bodies) field.Bodies.emplace();
        field.Bodies->clear();
        for (int32_t i = 0; i < count; ++i) field.Bodies->push_back(ReadBody(i + 1, count));
    }

    CObj ReadBody(int32_t index, int32_t count) {
        // The body's record, and one of its parts.
        const auto body = [&](MessageArg part) {
            return Message(MessageKey::BodyPart, {index, count, std::move(part)});
        };
        const int64_t firstLine = in_.LineNumber();
        std::string name(NextLine(body(Message(MessageKey::PartName))));
        const TColor color = static_cast<TColor>(NextInt(body(Message(MessageKey::PartColor))));
        const int32_t x = NextInt(body("X"));
        const int32_t y = NextInt(body("Y"));
        const double vx = NextReal(body("VX"));
        const double vy = NextReal(body("VY"));
        const int64_t massLine = in_.LineNumber();
        const double mass = NextReal(body(Message(MessageKey::PartMass)));
        // Every force and every cluster divides by a body's mass: a zero mass has no meaning there.
        if (mass == 0)
            throw MessageError(
                Message(MessageKey::BodyZeroMass,
                        {index, InputExcerpt(Cp1251ToUtf8(name.substr(0, kExcerptColumns + 1))),
                         firstLine, massLine}));
        CObj obj(x, y, vx, vy, mass, std::move(name), color);
        obj.SX = NextReal(body("SX"));
        obj.SY = NextReal(body("SY"));
        obj.AX = NextReal(body("AX"));
        obj.AY = NextReal(body("AY"));
        return obj;
    }

    LoadTarget target_;
    TextReader in_;
    LoadReport& report_;
};

}  // namespace

std::string BoardFileText(const SaveSource& source) {
    const Board& board = source.board;
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    std::string out;
    out.reserve((static_cast<size_t>(columns) + 2) * static_cast<size_t>(rows) + 32);
    AppendLine(out, IntToStr(columns));
    AppendLine(out, IntToStr(rows));
    AppendLayer(out, board.Cells, columns, rows);

    const CovGravityTrue* field = source.potential;
    if (!field || !field->Bodies) return out;
    out.reserve(out.size() * 2 + 64 + field->Bodies->size() * 200);
    AppendLayer(out, board.Trail, columns, rows);
    AppendLine(out, FloatToStr(field->G, source.format));
    AppendLine(out, " " + IntToStr(source.StepNo));
    AppendLine(out, FloatToStr(field->Time, source.format));
    AppendLine(out, IntToStr(static_cast<int64_t>(field->Bodies->size())));
    for (const CObj& b : *field->Bodies) {
        AppendLine(out, b.Name);
        // TColor is a signed 32-bit value in the file, so system colours come out negative.
        AppendLine(out, IntToStr(static_cast<int32_t>(b.Color)));
        AppendLine(out, IntToStr(b.X));
        AppendLine(out, IntToStr(b.Y));
        AppendLine(out, FloatToStr(b.VX, source.format));
        AppendLine(out, FloatToStr(b.VY, source.format));
        AppendLine(out, FloatToStr(b.Mass, source.format));
        AppendLine(out, FloatToStr(b.SX, source.format));
        AppendLine(out, FloatToStr(b.SY, source.format));
        AppendLine(out, FloatToStr(b.AX, source.format));
        AppendLine(out, FloatToStr(b.AY, source.format));
    }
    return out;
}

void ReadBoardFile(LoadTarget target, std::string_view bytes, LoadReport& report) {
    BoardFileReader(target, bytes, report).Read();
}

}  // namespace orvane
