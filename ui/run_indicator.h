// SPDX-License-Identifier: GPL-3.0-or-later
// The run indicator beside the Start button: a circle whose colour changes at every shown step.
#pragma once

#include <QWidget>

#include "core/window.h"

namespace orvane {

class TRunIndicator : public QWidget {
public:
    explicit TRunIndicator(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = clBtnFace;
};

}  // namespace orvane
