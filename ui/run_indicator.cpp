// SPDX-License-Identifier: GPL-3.0-or-later
// The run indicator beside the Start button: a circle whose colour changes at every shown step.
#include "run_indicator.h"

#include <QPainter>

#include "colors.h"

namespace orvane {

TRunIndicator::TRunIndicator(QWidget* parent) : QWidget(parent) {
    setFixedWidth(24);
    // It only shows; clicks go nowhere.
    setEnabled(false);
}

void TRunIndicator::SetColor(TColor color) {
    color_ = color;
    update();
}

void TRunIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = ToQColor(color_);
    p.setPen(color);
    p.setBrush(color);
    const int d = std::min(width(), height()) - 4;
    p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
}

}  // namespace orvane
