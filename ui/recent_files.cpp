// SPDX-License-Identifier: GPL-3.0-or-later
// The list of recent files (see recent_files.h).
#include "recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orvane {

namespace {

constexpr const char* kKey = "recentFiles";

QString Normal(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

void RecentFiles::Add(const QString& path) {
    const QString file = Normal(path);
    paths_.removeAll(file);
    paths_.prepend(file);
    while (paths_.size() > kMax) paths_.removeLast();
}

void RecentFiles::Remove(const QString& path) { paths_.removeAll(Normal(path)); }

void RecentFiles::Read(const QSettings& settings) {
    const QStringList stored = settings.value(kKey).toStringList();
    paths_.clear();
    // Oldest first, so that the newest ends up in front.
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        if (!it->isEmpty()) Add(*it);
}

void RecentFiles::Write(QSettings& settings) const { settings.setValue(kKey, paths_); }

}  // namespace orvane
