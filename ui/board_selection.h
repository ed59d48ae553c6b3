// SPDX-License-Identifier: GPL-3.0-or-later
// The selection on the board and a pattern floating over it before it is placed: Shift + drag
// draws a rectangle of cells, a click outside it or Escape removes it, and a pasted pattern
// follows the pointer until a click places it. Both are drawn over the grid, translucent.
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

#include "core/board_region.h"

class QLabel;
class QWidget;

namespace orvane {

struct Frame;
class TBoardGrid;

/// Watches the grid's mouse before the mouse stroke does: a press with Shift, a press beside the
/// selection and every press while a pattern floats are the selection's; the others draw.
class TBoardSelection : public QObject {
    Q_OBJECT

public:
    using FrameSource = std::function<std::shared_ptr<Frame>()>;

    /// sizePanel is the status panel that shows the selection's size while it is drawn.
    TBoardSelection(TBoardGrid* grid, QLabel* sizePanel, FrameSource frames, QObject* parent);

    /// The selection, if any that still fits the board (a smaller board drops it).
    std::optional<CellRect> Selection() const;
    /// Selects rect, made to fit the board: no wider or taller than it, its corner on it.
    void Select(const CellRect& rect);
    /// Removes the selection and a floating pattern.
    void Clear();

    /// The pattern follows the pointer, its top left corner on the cell under it, until a click
    /// places it (Placed) or Clear cancels it. Its dying cells show in the colours of a rule of
    /// `states` states, that of the board once it is placed.
    void Float(StatePattern pattern, int states = 2);
    /// Turns or mirrors the floating pattern whole, its corner staying under the pointer.
    void TurnFloating(Turn turn);
    bool Floating() const { return floating_.has_value(); }
    /// Where the floating pattern's corner is now, if over the board.
    std::optional<QPoint> FloatingAt() const;

signals:
    void SelectionChanged();
    /// A click has placed the floating pattern with its top left corner at (column, row).
    void Placed(const StatePattern& pattern, int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Overlay;

    bool MousePressed(QPoint cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Drag(QPoint cell);
    bool Contains(const CellRect& rect, QPoint cell) const;
    void ShowSize();
    void Changed();

    TBoardGrid* grid_;
    QWidget* viewport_;
    QLabel* sizePanel_;
    FrameSource frames_;
    Overlay* overlay_;
    std::optional<CellRect> selection_;
    /// The cell where a selection being drawn began, while the button is held.
    std::optional<QPoint> anchor_;
    std::optional<StatePattern> floating_;
    int floatingStates_ = 2;
    QPoint floatingAt_{-1, -1};

    friend class Overlay;
};

}  // namespace orvane
