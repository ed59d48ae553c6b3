// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar's pictures, drawn at start-up: no image files travel with the program. Each is drawn
// on a 16 by 16 canvas; Qt derives the greyed form for a disabled button.
#include "icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace orvane {

namespace {

// Paints the icons with vector calls. Each public function hands a painting routine to Draw, which
// runs it twice, on a 16 and a 32 pixel pixmap, so that ordinary and double-density screens both
// get a sharp picture. A routine uses the same 0 to 16 coordinates both times and starts with a
// fresh antialiasing painter, so it must set its own pens and brushes.
QIcon Draw(const std::function<void(QPainter&)>& paint) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        // Set before the painter opens, so that it scales coordinates: at 2, the point (8, 8)
        // lands at device position (16, 16).
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon StepIcon() {
    return Draw([](QPainter& p) {
        const QColor ink(0x20, 0x40, 0x90);
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(9, 2.5), 2, 2);
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8.5, 5), QPointF(7.5, 10));  // body
        p.drawPolyline(QPolygonF{
            {QPointF(4.5, 8), QPointF(6.5, 6), QPointF(8.5, 5.5)}});  // back arm
        p.drawPolyline(QPolygonF{{QPointF(8.5, 5.5), QPointF(10.5, 7.5), QPointF(12.5, 7)}});
        p.drawPolyline(QPolygonF{
            {QPointF(7.5, 10), QPointF(5.5, 12.5), QPointF(3.5, 14.5)}});  // legs
        p.drawPolyline(QPolygonF{{QPointF(7.5, 10), QPointF(10, 12), QPointF(10.5, 15)}});
    });
}

QIcon StartIcon() {
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor(0xF4, 0xF4, 0xF4));
        // Edges on half coordinates let the one-unit pen cover whole pixels, 1 to 2 and 14 to 15,
        // so the straight sides stay crisp.
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x90, 0x30));
        p.drawPolygon(QPolygonF{{QPointF(5.5, 4), QPointF(12, 8), QPointF(5.5, 12)}});
    });
}

QIcon ClearIcon() {
    return Draw([](QPainter& p) {
        const QColor ink(0x50, 0x50, 0x50);
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0xB8, 0xC4, 0xCC));
        QPainterPath bin;
        bin.moveTo(3.5, 4.5);
        bin.lineTo(12.5, 4.5);
        bin.lineTo(11.5, 14.5);
        bin.lineTo(4.5, 14.5);
        bin.closeSubpath();
        p.drawPath(bin);
        p.drawLine(QPointF(6.5, 6.5), QPointF(6.8, 12.5));  // ribs
        p.drawLine(QPointF(8, 6.5), QPointF(8, 12.5));
        p.drawLine(QPointF(9.5, 6.5), QPointF(9.2, 12.5));
        p.setBrush(ink);
        // The outline pen still applies and adds half a unit all round: the lid's lower edge at 4
        // reaches the bin's rim at 4.5.
        p.drawRect(QRectF(2, 2.5, 12, 1.5));  // lid
        p.drawRect(QRectF(6.5, 1, 3, 1.5));
    });
}

QIcon SprayIcon() {
    return Draw([](QPainter& p) {
        // Antialiasing would blur lines drawn at whole coordinates over two pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(0, 0, 16, 16), Qt::white);
        // Cells 3 pixels wide with one-pixel silver lines, as the board itself is drawn.
        const QColor teal(0x00, 0x80, 0x80);
        // Column and row pairs: {3, 1} fills x 12 to 14 and y 4 to 6.
        const int filled[][2] = {{0, 0}, {2, 0}, {1, 1}, {3, 1}, {0, 2}, {3, 2}, {2, 3}, {1, 3}};
        for (const auto& cell : filled) p.fillRect(cell[0] * 4, cell[1] * 4, 3, 3, teal);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        // Lines at 3, 7, 11 and 15; the last closes the right and bottom edges.
        for (int k = 3; k < 16; k += 4) {
            p.drawLine(k, 0, k, 15);
            p.drawLine(0, k, 15, k);
        }
    });
}

}  // namespace orvane
