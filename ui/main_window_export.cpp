// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pictures and figures: the board as PNG or SVG (written on the export thread,
// with its progress in the status bar), an animation of the shown steps, and the chart panel's
// figures as CSV and its picture as PNG.
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>

#include <algorithm>
#include <chrono>

#include "board_grid.h"
#include "core/numtext.h"
#include "files/file_io.h"
#include "library_texts.h"
#include "main_window.h"
#include "step_chart.h"
#include "window_bridge.h"

namespace orvane {

namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

PictureLayout TfmOrvane::ShownLayout() {
    const PictureLayout shown{sg->CellSize(), sg->GridLines()};
    const std::shared_ptr<Frame> frame = rc_->CurrentFrame();
    const QSize screenSize = screen()->availableGeometry().size();
    if (frame->ColCount * shown.Pitch() > screenSize.width() ||
        frame->RowCount * shown.Pitch() > screenSize.height())
        return {};
    return shown;
}

void TfmOrvane::acSavePictureExecute() {
    if (!rc_) return;
    // One export at a time: the second is refused before its dialog, so that nothing chosen there
    // is lost.
    if (rc_->ExportUnderWay()) {
        QMessageBox::information(
            this, TWindowBridge::AppTitle(),
            tr("Предыдущее изображение ещё записывается. Сохраните это, когда запись кончится."));
        return;
    }
    QStringList filters;
    std::vector<std::string> endings;
    for (const PictureFormat& format : StillPictureFormats()) {
        filters << LibraryText(format.filter);
        endings.push_back(format.ending);
    }
    const auto [path, entry] = fileDialogs_.Choose(FileDialogPurpose::Picture,
                                                   tr("Сохранить изображение"), true, filters,
                                                   endings);
    if (path.isEmpty() || !MayReplace(path)) return;
    const PictureKind kind = StillPictureFormats()[entry].kind;
    // A lambda names a structured binding only through a capture of its own (C++20 as clang 14
    // reads it).
    Guarded([&, &chosen = path] { rc_->SavePictureCommand(Native(chosen), kind, ShownLayout()); });
}

void TfmOrvane::acRecordAnimationExecute() {
    if (!rc_) return;
    if (rc_->Recording()) {
        StopRecording();
        return;
    }
    // Checked only once recording has started.
    acRecordAnimation->setChecked(false);
    const PictureFormat& gif = AnimationFormat();
    const QString path = fileDialogs_
                             .Choose(FileDialogPurpose::Animation, tr("Записать анимацию"), true,
                                     {LibraryText(gif.filter)}, {gif.ending})
                             .first;
    if (path.isEmpty() || !MayReplace(path)) return;
    PictureLayout layout = ShownLayout();
    const std::shared_ptr<Frame> frame = rc_->CurrentFrame();
    if (frame->ColCount * layout.Pitch() > kMaxGifSide ||
        frame->RowCount * layout.Pitch() > kMaxGifSide)
        layout = {};
    int32_t delay = 0;
    TryStrToInt(edSleepTime->text().toStdString(), delay);
    Guarded([&] {
        rc_->StartRecording(Native(path), layout, delay, [this] {
            if (!rc_ || !rc_->Recording()) return;
            StopRecording();
            QMessageBox::information(
                this, TWindowBridge::AppTitle(),
                tr("Запись анимации остановлена: файл достиг предела в %1 МиБ.")
                    .arg(kAnimationByteCap >> 20));
        });
        acRecordAnimation->setChecked(true);
        runSeenWhileRecording_ = rc_->Running();
    });
}

void TfmOrvane::StopRecording() {
    acRecordAnimation->setChecked(false);
    runSeenWhileRecording_ = false;
    rc_->StopRecording();
}

void TfmOrvane::acSaveChartDataExecute() {
    const QString path = fileDialogs_
                             .Choose(FileDialogPurpose::ChartData, tr("Сохранить данные графика"),
                                     true, {tr("Таблицы CSV (*.csv)")}, {".csv"})
                             .first;
    if (path.isEmpty() || !MayReplace(path)) return;
    std::vector<std::string> header{LibraryText(chartData_.XTitle()).toStdString()};
    for (const ChartData::Series& series : chartData_.AllSeries())
        header.push_back(LibraryText(series.name).toStdString());
    Guarded([&] { WriteFileReplacing(Native(path), chartData_.CsvText(header)); });
}

void TfmOrvane::acSaveChartPictureExecute() {
    const PictureFormat& png = StillPictureFormats()[0];
    const QString path = fileDialogs_
                             .Choose(FileDialogPurpose::ChartPicture,
                                     tr("Сохранить изображение графика"), true,
                                     {LibraryText(png.filter)}, {png.ending})
                             .first;
    if (path.isEmpty() || !MayReplace(path)) return;
    // Written whole or not at all, as every other file of the program.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !chSteps->grab().save(&file, "PNG") || !file.commit())
        QMessageBox::critical(this, TWindowBridge::AppTitle(),
                              tr("Не удалось записать файл %1: %2").arg(path, file.errorString()));
}

}  // namespace orvane
