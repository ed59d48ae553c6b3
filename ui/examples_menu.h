// SPDX-License-Identifier: GPL-3.0-or-later
// "Файл" → "Примеры": the example boards installed with the program, each with the field kind it
// is made for and a line on what it shows (the item's status tip).
#pragma once

#include <QMenu>
#include <QString>

#include <vector>

#include "core/window.h"

namespace orvane {

/// An example: its file in the examples folder and the field kind it is loaded with.
struct Example {
    const char* file;
    FieldKindId kind;
    const char* title;        // Russian, translated by the menu
    const char* description;  // Russian, translated by the menu
};

/// Every example written for the program.
const std::vector<Example>& Examples();

/// Where the examples are: share/orvane/examples beside the installed program, or the source
/// tree's examples for a program run from its build tree; empty when neither is there.
QString ExamplesFolder();

class TExamplesMenu : public QMenu {
    Q_OBJECT

public:
    explicit TExamplesMenu(QWidget* parent);

signals:
    /// An example was chosen: open path alone, with this field kind.
    void ExampleChosen(const QString& path, FieldKindId kind);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
};

}  // namespace orvane
