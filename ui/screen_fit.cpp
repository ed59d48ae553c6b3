// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window may stand (see screen_fit.h).
#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace orvane {

namespace {

qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64{r.width()} * r.height(); }

/// The leftmost start that keeps [start, start + length) within [low, low + room), or low when
/// the length is larger than the room.
int Within(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

QRect FitToScreens(const QRect& rect, QSize minimum, const QList<QRect>& areas, qsizetype primary) {
    if (areas.isEmpty()) return QRect(rect.topLeft(), rect.size().expandedTo(minimum));
    // The primary area unless another holds more of the rectangle.
    qsizetype chosen = std::clamp<qsizetype>(primary, 0, areas.size() - 1);
    qint64 most = Area(areas[chosen].intersected(rect));
    for (qsizetype i = 0; i < areas.size(); ++i) {
        if (const qint64 shared = Area(areas[i].intersected(rect)); shared > most) {
            most = shared;
            chosen = i;
        }
    }
    const QRect& area = areas[chosen];
    const QSize size = rect.size().boundedTo(area.size()).expandedTo(minimum);
    return QRect(Within(rect.x(), size.width(), area.x(), area.width()),
                 Within(rect.y(), size.height(), area.y(), area.height()), size.width(),
                 size.height());
}

void FitToScreens(QWidget& window) {
    // A maximized or full-screen window is the window system's to place.
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QList<QRect> areas;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) areas << screen->availableGeometry();
    const qsizetype primary = screens.indexOf(QGuiApplication::primaryScreen());
    // The frame, title bar included, goes on the screen: its margins are known once the window
    // is shown, and none before.
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect fitted = FitToScreens(frame, window.minimumSize().grownBy(margins), areas, primary);
    if (fitted != frame) window.setGeometry(fitted.marginsRemoved(margins));
}

}  // namespace orvane
