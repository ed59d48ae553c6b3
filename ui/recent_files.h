// SPDX-License-Identifier: GPL-3.0-or-later
// The list of recent files: the last files loaded or saved, the newest first, each once.
#pragma once

#include <QStringList>

class QSettings;

namespace orvane {

class RecentFiles {
public:
    static constexpr int kMax = 8;

    /// Absolute paths, the newest first.
    const QStringList& Paths() const { return paths_; }
    /// Puts the file first (absolute, cleaned), taking it out of where it stood before; the
    /// oldest beyond kMax go.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear() { paths_.clear(); }

    /// The list as the settings keep it; a list read back is cleaned as Add would.
    void Read(const QSettings& settings);
    void Write(QSettings& settings) const;

private:
    QStringList paths_;
};

}  // namespace orvane
