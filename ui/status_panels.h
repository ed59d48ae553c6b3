// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's seven panels: each as wide as the longest text it can show, laid out in as many
// rows as the window's width needs.
#pragma once

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "core/window.h"

class QFontMetrics;
class QLabel;

namespace orvane {

/// The panels' widths as the form lays them out, in pixels: a panel is never narrower.
inline constexpr int kFormPanelWidths[StatusPanelCount] = {80, 130, 350, 130, 140, 170, 100};

/// The longest texts the panel can be given, as the libraries make them: one message of each form
/// the panel's writers use, every number in it the widest that a board, its bodies and its
/// counters can reach, and a pattern's rule in the widest characters rules are written in (the
/// pointer's panel, which the window writes itself, as texts outside the catalogue). None for a
/// panel that does not exist. Reals are written in the format given.
std::vector<Message> LongestStatusTexts(int panel, const QFontMetrics& metrics,
                                        NumberFormat format);

/// The panels (sbPanel0 to sbPanel6) and whatever is appended after them, in order, in rows: as
/// many as fit side by side, each at its own width; a row's spare width goes to the last panel,
/// which expands, and an appended widget in a row without it stands at the right end. The height
/// follows the width: a narrow window shows more rows rather than cut texts.
class TStatusPanels : public QWidget {
    Q_OBJECT

public:
    explicit TStatusPanels(QWidget* parent = nullptr);

    const std::array<QLabel*, StatusPanelCount>& Panels() const { return panels_; }
    /// Puts a widget after the last panel, in the same rows, at the right.
    void Append(QWidget* widget);
    /// Makes every panel wide enough for its longest texts in the current language, and never
    /// narrower than the form's width.
    void FitToTexts();

private:
    /// The width the panel's label needs to show the text whole.
    int TextWidth(int panel, const QString& text) const;

    std::array<QLabel*, StatusPanelCount> panels_{};
};

}  // namespace orvane
