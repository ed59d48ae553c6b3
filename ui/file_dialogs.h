// SPDX-License-Identifier: GPL-3.0-or-later
// The window's file dialogs: one for each purpose, each with its own last name, filter and folder,
// and the rule that a saved file's name always tells what the file holds.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class QFileDialog;
class QSettings;
class QWidget;

namespace orvane {

/// What a file dialog is for; each purpose has a dialog of its own. Boards are loaded and saved
/// through one, so that a board saved is found again where it was saved.
enum class FileDialogPurpose { Board, Picture, Animation, ChartData, ChartPicture };

/// The path to write for a path chosen in a save dialog offering formats with these endings (with
/// their dots), and the index of the format to write: a name that ends in one of the endings, in
/// any case, keeps it and holds that format whatever the selected filter; any other name gets the
/// selected format's ending appended.
std::pair<QString, size_t> SavePath(const QString& chosen, const std::vector<std::string>& endings,
                                    size_t selected);

class TFileDialogs {
public:
    /// The dialogs are made as children of parent, named odFiles (boards), odPicture, odAnimation,
    /// odChartData and odChartPicture.
    explicit TFileDialogs(QWidget* parent);

    /// Shows the purpose's dialog for saving or loading with the given filters and their endings,
    /// offering the name last chosen in it (for saving, with the ending of the filter it had). The
    /// chosen path (for saving, as SavePath makes it) and the index of its format, or an empty path
    /// when cancelled.
    std::pair<QString, size_t> Choose(FileDialogPurpose purpose, const QString& title, bool save,
                                      const QStringList& filters,
                                      const std::vector<std::string>& endings);

    /// Each dialog's folder from the settings; a dialog with none of its own takes the folder the
    /// window used to keep for all of them.
    void Restore(const QSettings& settings);
    void Save(QSettings& settings) const;

private:
    struct Dialog {
        QFileDialog* dialog = nullptr;
        QString name;
        /// The entry chosen last, by its label: Save and Load list different entries.
        QString filter;
    };
    std::array<Dialog, 5> dialogs_;
};

}  // namespace orvane
