// What the main window remembers between starts, and the choice of its language.
#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>

#include <algorithm>

#include "board_grid.h"
#include "field_length_dialog.h"
#include "main_window.h"
#include "window_bridge.h"

namespace orvane {

namespace {

constexpr const char* kGeometry = "window/geometry";
constexpr const char* kCellSize = "board/cellSize";
constexpr const char* kShowEvery = "toolBar/showEvery";
constexpr const char* kDelay = "toolBar/delay";
constexpr const char* kChart = "chart/shown";
constexpr const char* kVacuum = "run/vacuum";

}  // namespace

void TfmOrvane::RestoreSettings() {
    miRussian->setChecked(CurrentLanguage() == Language::Russian);
    miEnglish->setChecked(CurrentLanguage() == Language::English);
    if (!settings_) return;
    QSettings& s = *settings_;
    if (s.contains(kGeometry)) restoreGeometry(s.value(kGeometry).toByteArray());
    fileDialogs_.Restore(s);
    if (s.contains(kCellSize))
        sg->SetCellSize(std::clamp(s.value(kCellSize).toInt(), 1, TfmFieldLength::kMaxCellSize));
    if (s.contains(kShowEvery)) edShowStep->setText(s.value(kShowEvery).toString());
    if (s.contains(kDelay)) edSleepTime->setText(s.value(kDelay).toString());
    if (s.value(kChart).toBool()) dkChart->show();
    if (s.value(kVacuum).toBool() != bridge_->VacuumOn()) Guarded([this] { rc_->VacuumCommand(); });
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
    recent_.Write(s);
    s.sync();
}

void TfmOrvane::ChooseLanguage(Language language) {
    SetLanguage(language);
    if (settings_) settings_->setValue(kLanguageKey, LanguageCode(language));
}

}  // namespace orvane
