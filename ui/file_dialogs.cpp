// SPDX-License-Identifier: GPL-3.0-or-later
// The window's file dialogs (see file_dialogs.h).
#include "file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace orvane {

namespace {

struct PurposeInfo {
    const char* objectName;
    const char* folderKey;
};

// Boards keep the key every dialog once shared, which the others read when they have none yet.
constexpr PurposeInfo kPurposes[] = {
    {"odFiles", "files/folder"},
    {"odPicture", "files/pictureFolder"},
    {"odAnimation", "files/animationFolder"},
    {"odChartData", "files/chartDataFolder"},
    {"odChartPicture", "files/chartPictureFolder"},
};

// The index of the ending name ends with, in any case, or -1.
qsizetype EndingOf(const QString& name, const std::vector<std::string>& endings) {
    for (size_t i = 0; i < endings.size(); ++i)
        if (name.endsWith(QString::fromStdString(endings[i]), Qt::CaseInsensitive))
            return static_cast<qsizetype>(i);
    return -1;
}

// The name last chosen, offered for saving in the selected format: its own ending is kept when
// the dialog offers it, any other (a pattern loaded, say) gives way to the selected format's.
QString OfferedName(const QString& last, const std::vector<std::string>& endings, size_t selected) {
    if (last.isEmpty() || EndingOf(last, endings) >= 0) return last;
    const qsizetype dot = last.lastIndexOf('.');
    return (dot > 0 ? last.left(dot) : last) + QString::fromStdString(endings[selected]);
}

}  // namespace

std::pair<QString, size_t> SavePath(const QString& chosen, const std::vector<std::string>& endings,
                                    size_t selected) {
    const qsizetype own = EndingOf(QFileInfo(chosen).fileName(), endings);
    if (own >= 0) return {chosen, static_cast<size_t>(own)};
    return {chosen + QString::fromStdString(endings[selected]), selected};
}

TFileDialogs::TFileDialogs(QWidget* parent) {
    for (size_t i = 0; i < dialogs_.size(); ++i) {
        auto* dialog = new QFileDialog(parent);
        dialog->setObjectName(kPurposes[i].objectName);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        // The window asks itself, once the name is final.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialogs_[i].dialog = dialog;
    }
}

std::pair<QString, size_t> TFileDialogs::Choose(FileDialogPurpose purpose, const QString& title,
                                                bool save, const QStringList& filters,
                                                const std::vector<std::string>& endings) {
    Dialog& d = dialogs_[static_cast<size_t>(purpose)];
    QFileDialog* dialog = d.dialog;
    dialog->setWindowTitle(title);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters(filters);
    const qsizetype filter = std::max<qsizetype>(filters.indexOf(d.filter), 0);
    dialog->selectNameFilter(filters.value(filter));
    dialog->selectFile(save ? OfferedName(d.name, endings, static_cast<size_t>(filter)) : d.name);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    const qsizetype chosenFilter = filters.indexOf(dialog->selectedNameFilter());
    std::pair<QString, size_t> chosen{dialog->selectedFiles().constFirst(),
                                      static_cast<size_t>(chosenFilter < 0 ? 0 : chosenFilter)};
    if (save) chosen = SavePath(chosen.first, endings, chosen.second);
    d.name = QFileInfo(chosen.first).fileName();
    d.filter = filters.value(static_cast<qsizetype>(chosen.second));
    dialog->setDirectory(QFileInfo(chosen.first).absolutePath());
    return chosen;
}

void TFileDialogs::Restore(const QSettings& settings) {
    const QVariant shared = settings.value(kPurposes[0].folderKey);
    for (size_t i = 0; i < dialogs_.size(); ++i) {
        const QString folder = settings.value(kPurposes[i].folderKey, shared).toString();
        if (QFileInfo(folder).isDir()) dialogs_[i].dialog->setDirectory(folder);
    }
}

void TFileDialogs::Save(QSettings& settings) const {
    for (size_t i = 0; i < dialogs_.size(); ++i)
        settings.setValue(kPurposes[i].folderKey, dialogs_[i].dialog->directory().absolutePath());
}

}  // namespace orvane
