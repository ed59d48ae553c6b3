// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands: Save (as a board file or RLE) and Load through the file dialog,
// a file opened by name (the command line, a dropped file, the recent files) and the list of recent
// files.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>

#include "board_grid.h"
#include "library_texts.h"
#include "main_window.h"
#include "view_navigation.h"
#include "window_bridge.h"

namespace orvane {

namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The first local file among a drag's addresses.
QString DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

// The format a file is read in: the one its name's ending tells, in any letter case (the reader
// then tells Life 1.05 from 1.06 by the content), else the one its content shows.
const FileFormat& FormatToRead(const QString& path) {
    const FileFormat* format = FormatForPath(Native(QFileInfo(path).fileName().toLower()));
    return format ? *format : ContentFormat();
}

// The dialog's filters and their default endings, of the formats that have the reader or writer.
template <class Member>
std::pair<QStringList, std::vector<std::string>> DialogFormats(Member FileFormat::*member) {
    std::pair<QStringList, std::vector<std::string>> formats;
    for (const FileFormat& format : FileFormats()) {
        if (format.*member == nullptr) continue;
        formats.first << LibraryText(format.filter);
        formats.second.push_back(format.endings.front());
    }
    return formats;
}

}  // namespace

bool TfmOrvane::MayReplace(const QString& path) {
    // Replacing a file the user may still want is asked about first.
    return !QFileInfo::exists(path) ||
           QMessageBox::question(this, TWindowBridge::AppTitle(),
                                 tr("Файл «%1» уже существует.\nЗаменить его?").arg(path)) ==
               QMessageBox::Yes;
}

void TfmOrvane::acFileSaveExecute() {
    if (!rc_) return;
    // The board file first; the name's ending tells the format.
    const auto [filters, endings] = DialogFormats(&FileFormat::write);
    const QString path =
        fileDialogs_.Choose(FileDialogPurpose::Board, tr("Сохранить поле"), true, filters, endings)
            .first;
    if (path.isEmpty() || !MayReplace(path)) return;
    bool saved = false;
    Guarded([&] { saved = rc_->SaveCommand(Native(path)); });
    if (saved) RememberFile(path);
}

void TfmOrvane::acFileLoadExecute() {
    if (!rc_ || !acFileLoad->isEnabled()) return;
    const auto [filters, endings] = DialogFormats(&FileFormat::read);
    // The filter only narrows what the dialog lists: a file chosen under any entry is read as
    // what it is.
    const QString path =
        fileDialogs_.Choose(FileDialogPurpose::Board, tr("Загрузить поле"), false, filters, endings)
            .first;
    if (path.isEmpty()) return;
    LoadWith(path, FormatToRead(path));
}

void TfmOrvane::LoadWith(const QString& path, const FileFormat& format,
                         std::optional<FieldKindId> example) {
    // Read on the load thread: a large file keeps the window answering, and closing gives it up.
    auto done = [this, path, example](bool loaded) {
        sg->RepaintBoard();
        if (loaded) {
            if (!example) RememberFile(path);
            // A pattern lands in the board's middle, often out of view.
            mnView->ShowLiveCells();
        }
        UpdateEnabled();
    };
    Guarded([&] {
        if (example)
            rc_->OpenExampleInBackground(Native(path), format, *example, done);
        else
            rc_->LoadInBackground(Native(path), format, done);
    });
    sg->RepaintBoard();
}

void TfmOrvane::OpenExample(const QString& path, FieldKindId kind) {
    if (!rc_ || !acFileLoad->isEnabled()) return;
    LoadWith(path, FormatToRead(path), kind);
}

void TfmOrvane::OpenFile(const QString& path) {
    if (!rc_ || !acFileLoad->isEnabled()) return;
    LoadWith(path, FormatToRead(path));
}

void TfmOrvane::dragEnterEvent(QDragEnterEvent* event) {
    // Refused while Load is, during a run.
    if (acFileLoad->isEnabled() && !DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfmOrvane::dropEvent(QDropEvent* event) {
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty() || !acFileLoad->isEnabled()) return;
    event->acceptProposedAction();
    OpenFile(path);
}

// ---------------------------------------------------------------------------------------------
// Recent files

void TfmOrvane::RememberFile(const QString& path) {
    recent_.Add(path);
    if (settings_) recent_.Write(*settings_);
    ShowRecentFiles();
}

void TfmOrvane::ShowRecentFiles() {
    mnRecent->clear();
    int number = 1;
    for (const QString& path : recent_.Paths()) {
        QAction* item = mnRecent->addAction(
            QString("&%1 %2").arg(number++).arg(QDir::toNativeSeparators(path)));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    mnRecent->addSeparator();
    mnRecent->addAction(acClearRecent);
    UpdateEnabled();
}

void TfmOrvane::OpenRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        recent_.Remove(path);
        if (settings_) recent_.Write(*settings_);
        ShowRecentFiles();
        QMessageBox::warning(
            this, TWindowBridge::AppTitle(),
            tr("Файл «%1» не найден; он убран из списка последних файлов.").arg(path));
        return;
    }
    OpenFile(path);
}

}  // namespace orvane
