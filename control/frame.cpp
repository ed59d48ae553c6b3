// Frames of the board for painting (see frame.h).
#include "frame.h"

#include <algorithm>

#include "session/session.h"

namespace orvane {

namespace {

// Rows top .. top + the frame's height of a board column into a frame column, a word at a time.
void CopyRows(const TBoolField& from, int32_t column, int32_t top, TBoolField& to, int32_t toColumn) {
    const uint64_t* src = from.ColumnWords(column);
    uint64_t* dst = to.ColumnWords(toColumn);
    const int32_t words = to.WordsPerColumn();
    const int32_t skip = top / 64;
    const int shift = top % 64;
    const int32_t srcWords = from.WordsPerColumn();
    for (int32_t w = 0; w < words; ++w) {
        const int32_t k = skip + w;
        uint64_t word = src[k] >> shift;
        if (shift != 0 && k + 1 < srcWords) word |= src[k + 1] << (64 - shift);
        dst[w] = word;
    }
    if (words > 0) dst[words - 1] &= to.LastWordMask();
}

}  // namespace

bool Frame::HoldsView(const BoardView& view) const {
    if (view.Width <= 0 || view.Height <= 0)
        return Left == 0 && Top == 0 && Cells.Columns() == ColCount && Cells.Rows() == RowCount;
    const int64_t right = std::min<int64_t>(int64_t{view.Left} + view.Width, ColCount);
    const int64_t bottom = std::min<int64_t>(int64_t{view.Top} + view.Height, RowCount);
    const int64_t left = std::max<int64_t>(view.Left, 0);
    const int64_t top = std::max<int64_t>(view.Top, 0);
    if (left >= right || top >= bottom) return true;
    return left >= Left && top >= Top && right <= int64_t{Left} + Cells.Columns() &&
           bottom <= int64_t{Top} + Cells.Rows();
}

TColor Frame::CellColor(int32_t column, int32_t row) const {
    if (!Holds(column, row)) return clWhite;
    if (Cells[column - Left][row - Top]) {
        if (ShowBodies) {
            auto it = BodyColors.find(int64_t{column} * RowCount + row);
            if (it != BodyColors.end()) return it->second;
        }
        return clBackground;
    }
    return Trail[column - Left][row - Top] ? clBlue : clWhite;
}

const CObj* Frame::BodyAt(int32_t column, int32_t row) const {
    if (!ShowBodies) return nullptr;
    for (const CObj& b : Bodies)
        if (b.X == column && b.Y == row) return &b;
    return nullptr;
}

std::shared_ptr<Frame> MakeFrame(const Session& session, const BoardView& view) {
    auto frame = std::make_shared<Frame>();
    const Board& board = session.board;
    frame->ColCount = board.ColCount;
    frame->RowCount = board.RowCount;
    int64_t left = 0, top = 0, right = board.ColCount, bottom = board.RowCount;
    if (view.Width > 0 && view.Height > 0) {
        left = std::clamp<int64_t>(view.Left, 0, board.ColCount);
        top = std::clamp<int64_t>(view.Top, 0, board.RowCount);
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
    const CovGravityTrue* potential = session.PotentialField.get();
    frame->ShowBodies = session.PotentialFieldCurrent() && potential && potential->Bodies;
    if (frame->ShowBodies) {
        frame->Bodies = *potential->Bodies;
        // Backwards, so that the first body of a cell decides its colour.
        for (auto it = frame->Bodies.rbegin(); it != frame->Bodies.rend(); ++it)
            if (board.Contains(it->X, it->Y))
                frame->BodyColors[int64_t{it->X} * board.RowCount + it->Y] = it->Color;
    }
    return frame;
}

}  // namespace orvane
