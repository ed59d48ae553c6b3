// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window remembers between starts, and the choice of its language.
#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include <cstdint>
#include <limits>
#include <optional>

#include "board_grid.h"
#include "core/numtext.h"
#include "field_length_dialog.h"
#include "main_window.h"
#include "screen_fit.h"
#include "window_bridge.h"

namespace orvane {

namespace {

constexpr const char* kGeometry = "window/geometry";
constexpr const char* kCellSize = "board/cellSize";
constexpr const char* kShowEvery = "toolBar/showEvery";
constexpr const char* kDelay = "toolBar/delay";
constexpr const char* kChart = "chart/shown";
constexpr const char* kVacuum = "run/vacuum";
constexpr const char* kLifeRule = "life/rule";

/// The setting as a 32-bit integer within [low, high], as the integer rule reads it; none when it
/// is missing, not an integer or out of range, so that the default stays.
std::optional<int32_t> IntSetting(const QSettings& s, const char* key, int32_t low, int32_t high) {
    int32_t value = 0;
    if (!s.contains(key) || !TryStrToInt(s.value(key).toString().toStdString(), value) ||
        value < low || value > high)
        return std::nullopt;
    return value;
}

}  // namespace

void TfmOrvane::RestoreSettings() {
    miRussian->setChecked(CurrentLanguage() == Language::Russian);
    miEnglish->setChecked(CurrentLanguage() == Language::English);
    if (!settings_) return;
    QSettings& s = *settings_;
    // Written on another desktop, or by hand: the window may stand off every screen now, or be
    // larger than any, or too small for its controls.
    if (s.contains(kGeometry) && restoreGeometry(s.value(kGeometry).toByteArray())) {
        FitToScreens(*this);
        // Once shown, the window has its frame, whose title bar must be on the screen too.
        QTimer::singleShot(0, this, [this] { FitToScreens(*this); });
    }
    fileDialogs_.Restore(s);
    // Each number as its box takes it: a cell size as the size dialog does; a show-every period
    // that shows steps (0 never would); any delay, whose sign the run ignores.
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    if (const auto size = IntSetting(s, kCellSize, 1, TfmFieldLength::kMaxCellSize))
        sg->SetCellSize(*size);
    if (const auto every = IntSetting(s, kShowEvery, kLeast, kMost); every && *every != 0)
        edShowStep->setText(QString::number(*every));
    if (const auto delay = IntSetting(s, kDelay, kLeast, kMost))
        edSleepTime->setText(QString::number(*delay));
    if (s.value(kChart).toBool()) dkChart->show();
    if (s.value(kVacuum).toBool() != bridge_->VacuumOn()) Guarded([this] { rc_->VacuumCommand(); });
    if (s.contains(kLifeRule)) {
        // A rule this window does not run (typed by hand, or set by another version of it) leaves
        // the default.
        try {
            rc_->StartWithLifeRule(s.value(kLifeRule).toString().toStdString());
        } catch (const MessageError&) {
        }
    }
    recent_.Read(s);
    ShowRecentFiles();
}

void TfmOrvane::SaveSettings() {
    if (!settings_) return;
    QSettings& s = *settings_;
    s.setValue(kGeometry, saveGeometry());
    fileDialogs_.Save(s);
    s.setValue(kCellSize, sg->CellSize());
    s.setValue(kShowEvery, edShowStep->text());
    s.setValue(kDelay, edSleepTime->text());
    s.setValue(kChart, dkChart->isVisible());
    s.setValue(kVacuum, bridge_->VacuumOn());
    s.setValue(kLifeRule, lifeRule_);
    recent_.Write(s);
    s.sync();
}

void TfmOrvane::ChooseLanguage(Language language) {
    SetLanguage(language);
    if (settings_) settings_->setValue(kLanguageKey, LanguageCode(language));
}

}  // namespace orvane
