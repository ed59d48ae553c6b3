// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the board for painting (see frame.h).
#include "frame.h"

#include <algorithm>

#include "core/layer_reduce.h"
#include "session/session.h"

namespace orvane {

bool Frame::HoldsView(const BoardView& view) const {
    if (view.Width <= 0 || view.Height <= 0)
        return Scale == 1 && Left == 0 && Top == 0 && Cells.Columns() == ColCount &&
               Cells.Rows() == RowCount;
    if (std::max(view.Scale, 1) != Scale) return false;
    const int64_t right = std::min<int64_t>(int64_t{view.Left} + view.Width, ColCount);
    const int64_t bottom = std::min<int64_t>(int64_t{view.Top} + view.Height, RowCount);
    const int64_t left = std::max<int64_t>(view.Left, 0);
    const int64_t top = std::max<int64_t>(view.Top, 0);
    if (left >= right || top >= bottom) return true;
    return left >= Left && top >= Top &&
           right <= std::min<int64_t>(int64_t{Left} + int64_t{Cells.Columns()} * Scale, ColCount) &&
           bottom <= std::min<int64_t>(int64_t{Top} + int64_t{Cells.Rows()} * Scale, RowCount);
}

TColor Frame::CellColor(int32_t column, int32_t row) const {
    if (!Holds(column, row)) return clWhite;
    const int32_t i = (column - Left) / Scale;
    const int32_t j = (row - Top) / Scale;
    if (Cells[i][j]) {
        if (const CObj* body = BodyAt(column, row)) return body->Color;
        return clBackground;
    }
    int age = 0;
    for (size_t p = 0; p < Ages.size(); ++p) age |= int{Ages[p][i][j]} << p;
    if (age != 0) return DyingColor(std::min(age + 1, States - 1), States);
    return Trail[i][j] ? clBlue : clWhite;
}

const CObj* Frame::BodyAt(int32_t column, int32_t row) const {
    if (!ShowBodies || !Holds(column, row)) return nullptr;
    const auto it = BodyIndex.find(BodyKey(column, row));
    return it == BodyIndex.end() ? nullptr : &Bodies[it->second];
}

std::shared_ptr<Frame> MakeFrame(const Session& session, const BoardView& view) {
    auto frame = std::make_shared<Frame>();
    const Board& board = session.board();
    frame->ColCount = board.ColCount;
    frame->RowCount = board.RowCount;
    int64_t left = 0, top = 0, right = board.ColCount, bottom = board.RowCount;
    if (view.Width > 0 && view.Height > 0) {
        // The blocks lie where the window's pixels do, from multiples of the scale.
        frame->Scale = std::max(view.Scale, 1);
        const int64_t scale = frame->Scale;
        left = std::clamp<int64_t>(view.Left, 0, board.ColCount) / scale * scale;
        top = std::clamp<int64_t>(view.Top, 0, board.RowCount) / scale * scale;
        auto end = [scale](int64_t at, int64_t from, int32_t count) {
            return std::clamp<int64_t>((at + scale - 1) / scale * scale, from, count);
        };
        right = end(int64_t{view.Left} + view.Width, left, board.ColCount);
        bottom = end(int64_t{view.Top} + view.Height, top, board.RowCount);
    }
    frame->Left = static_cast<int32_t>(left);
    frame->Top = static_cast<int32_t>(top);
    const auto width = static_cast<int32_t>(right - left);
    const auto height = static_cast<int32_t>(bottom - top);
    frame->Cells = ReduceLayer(board.Cells, left, top, width, height, frame->Scale);
    frame->Trail = ReduceLayer(board.Trail, left, top, width, height, frame->Scale);
    frame->States = board.States;
    for (const TBoolField& plane : board.Ages)
        frame->Ages.push_back(ReduceLayer(plane, left, top, width, height, frame->Scale));
    const CovGravityTrue* potential = session.PotentialField();
    frame->ShowBodies = session.PotentialFieldCurrent() && potential && potential->Bodies;
    if (frame->ShowBodies) {
        for (const CObj& b : *potential->Bodies) {
            if (b.X < left || b.X >= right || b.Y < top || b.Y >= bottom) continue;
            const auto index = static_cast<uint32_t>(frame->Bodies.size());
            if (frame->BodyIndex.emplace(frame->BodyKey(b.X, b.Y), index).second)
                frame->Bodies.push_back(b);
        }
    }
    return frame;
}

void RefreshBlock(Frame& frame, const Board& board, int32_t column, int32_t row) {
    if (!frame.Holds(column, row)) return;
    const int32_t i = (column - frame.Left) / frame.Scale;
    const int32_t j = (row - frame.Top) / frame.Scale;
    const int64_t left = frame.Left + int64_t{i} * frame.Scale;
    const int64_t top = frame.Top + int64_t{j} * frame.Scale;
    auto block = [&](const TBoolField& layer) -> bool {
        return ReduceLayer(layer, left, top, frame.Scale, frame.Scale, frame.Scale)[0][0];
    };
    frame.Cells[i][j] = block(board.Cells);
    frame.Trail[i][j] = block(board.Trail);
    for (size_t p = 0; p < frame.Ages.size() && p < board.Ages.size(); ++p)
        frame.Ages[p][i][j] = block(board.Ages[p]);
    frame.BodyIndex.erase(frame.BodyKey(column, row));
}

}  // namespace orvane
