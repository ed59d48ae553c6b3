// SPDX-License-Identifier: GPL-3.0-or-later
// An action of the window's menus made with the object name that tests and the window find it by.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>

namespace orvane {

inline QAction* NewNamedAction(QObject* parent, const char* name,
                               const QList<QKeySequence>& shortcuts = {}) {
    auto* action = new QAction(parent);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    return action;
}

}  // namespace orvane
