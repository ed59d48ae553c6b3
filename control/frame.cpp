// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the board for painting (see frame.h).
#include "frame.h"

#include <algorithm>

#include "session/session.h"

namespace orvane {

namespace {

// Rows top .. top + the frame's height of a board column into a frame column, a word at a time.
void CopyRows(const TBoolField& from, int32_t column, int32_t top, TBoolField& to, int32_t toColumn) {
    // Bit r % 64 of word r / 64 is row r, so a top that is no multiple of 64 makes each target
    // word straddle two source words. With top = 70, skip is 1 and shift is 6: target word 0 takes
    // bits 6 to 63 of source word 1, then the low 6 bits of word 2.
    const uint64_t* src = from.ColumnWords(column);
    uint64_t* dst = to.ColumnWords(toColumn);
    const int32_t words = to.WordsPerColumn();
    const int32_t skip = top / 64;
    const int shift = top % 64;
    const int32_t srcWords = from.WordsPerColumn();
    for (int32_t w = 0; w < words; ++w) {
        const int32_t k = skip + w;
        uint64_t word = src[k] >> shift;
        // Skipped at shift 0, where shifting by 64 would be undefined, and at the column's last
        // word, which has no successor to read.
        if (shift != 0 && k + 1 < srcWords) word |= src[k + 1] << (64 - shift);
        dst[w] = word;
    }
    // The last word may have brought in rows below the region; the mask clears them.
    if (words > 0) dst[words - 1] &= to.LastWordMask();
}

}  // namespace

bool Frame::HoldsView(const BoardView& view) const {
    if (view.Width <= 0 || view.Height <= 0)
        return Left == 0 && Top == 0 && Cells.Columns() == ColCount && Cells.Rows() == RowCount;
    // Summed in 64 bits, since a view's left plus width may exceed int32_t.
    const int64_t right = std::min<int64_t>(int64_t{view.Left} + view.Width, ColCount);
    const int64_t bottom = std::min<int64_t>(int64_t{view.Top} + view.Height, RowCount);
    const int64_t left = std::max<int64_t>(view.Left, 0);
    const int64_t top = std::max<int64_t>(view.Top, 0);
    // A view wholly off the board needs no cells, so any frame will do.
    if (left >= right || top >= bottom) return true;
    return left >= Left && top >= Top && right <= int64_t{Left} + Cells.Columns() &&
           bottom <= int64_t{Top} + Cells.Rows();
}

TColor Frame::CellColor(int32_t column, int32_t row) const {
    if (!Holds(column, row)) return clWhite;
    // A body's colour shows only where the cell is occupied, and trail only where it is not.
    if (Cells[column - Left][row - Top]) {
        if (const CObj* body = BodyAt(column, row)) return body->Color;
        return clBackground;
    }
    return Trail[column - Left][row - Top] ? clBlue : clWhite;
}

const CObj* Frame::BodyAt(int32_t column, int32_t row) const {
    if (!ShowBodies) return nullptr;
    // The key is unique only for rows within the board: with 100 rows, (3, 7) gives 307, but so
    // would (2, 107).
    const auto it = BodyIndex.find(int64_t{column} * RowCount + row);
    return it == BodyIndex.end() ? nullptr : &Bodies[it->second];
}

std::shared_ptr<Frame> MakeFrame(const Session& session, const BoardView& view) {
    auto frame = std::make_shared<Frame>();
    const Board& board = session.board();
    frame->ColCount = board.ColCount;
    frame->RowCount = board.RowCount;
    int64_t left = 0, top = 0, right = board.ColCount, bottom = board.RowCount;
    if (view.Width > 0 && view.Height > 0) {
        left = std::clamp<int64_t>(view.Left, 0, board.ColCount);
        top = std::clamp<int64_t>(view.Top, 0, board.RowCount);
        // Using left as the lower bound keeps the width from going negative: on 100 columns, a
        // view at 120 gives left = right = 100, an empty frame.
        right = std::clamp<int64_t>(int64_t{view.Left} + view.Width, left, board.ColCount);
        bottom = std::clamp<int64_t>(int64_t{view.Top} + view.Height, top, board.RowCount);
    }
    frame->Left = static_cast<int32_t>(left);
    frame->Top = static_cast<int32_t>(top);
    const int32_t width = static_cast<int32_t>(right - left);
    const int32_t height = static_cast<int32_t>(bottom - top);
    frame->Cells = TBoolField(width, height);
    frame->Trail = TBoolField(width, height);
    for (int32_t c = 0; c < width; ++c) {
        CopyRows(board.Cells, frame->Left + c, static_cast<int32_t>(top), frame->Cells, c);
        CopyRows(board.Trail, frame->Left + c, static_cast<int32_t>(top), frame->Trail, c);
    }
    const CovGravityTrue* potential = session.PotentialField();
    frame->ShowBodies = session.PotentialFieldCurrent() && potential && potential->Bodies;
    if (frame->ShowBodies) {
        for (const CObj& b : *potential->Bodies) {
            if (b.X < left || b.X >= right || b.Y < top || b.Y >= bottom) continue;
            const int64_t key = int64_t{b.X} * board.RowCount + b.Y;
            const auto index = static_cast<uint32_t>(frame->Bodies.size());
            // emplace refuses a second body in the same cell, so the first in list order wins and
            // the index always matches its place in Bodies.
            if (frame->BodyIndex.emplace(key, index).second) frame->Bodies.push_back(b);
        }
    }
    return frame;
}

}  // namespace orvane
