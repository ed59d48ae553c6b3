// SPDX-License-Identifier: GPL-3.0-or-later
// The examples menu (see examples_menu.h).
#include "examples_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace orvane {

const std::vector<Example>& Examples() {
    static const std::vector<Example> examples = {
        {"glider.rle", FieldKindId::Life, QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Глайдер"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Наименьший космический корабль: клетка по диагонали за четыре "
                           "поколения (Ричард Гай, 1970)")},
        {"lightweight_spaceship.rle", FieldKindId::Life,
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Лёгкий космический корабль"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Наименьший корабль, летящий по прямой: две клетки за четыре поколения "
                           "(Джон Конвей, 1970)")},
        {"gosper_glider_gun.rle", FieldKindId::Life,
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Ружьё Госпера"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Первое найденное ружьё: новый глайдер каждые 30 поколений "
                           "(Билл Госпер, 1970)")},
        {"pulsar.rle", FieldKindId::Life, QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Пульсар"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Осциллятор периода 3, самый частый среди осцилляторов его размера "
                           "(Джон Конвей, 1970)")},
        {"r_pentomino.rle", FieldKindId::Life,
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "R-пентамино"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Пять клеток, которые на бесконечной плоскости успокаиваются лишь "
                           "через 1103 поколения (Джон Конвей, 1969)")},
        {"acorn.rle", FieldKindId::Life, QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Желудь"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Семь клеток, которые на бесконечной плоскости растут 5206 поколений "
                           "(Чарльз Кордерман, 1971)")},
        {"puffer_train.rle", FieldKindId::Life,
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Паровоз"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Два корабля ведут двигатель, который оставляет за собой дым и обломки "
                           "(Билл Госпер, 1971)")},
        {"falling_blocks.ov", FieldKindId::Gravity,
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Падающие блоки"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Гравитация: блоки падают на строку за шаг и с нижнего края "
                           "возвращаются наверх")},
        {"orbit.ov", FieldKindId::Potential,
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Два тела на орбите"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Потенциальное поле: два равных тела кружат друг около друга")},
        {"satellite.ov", FieldKindId::Potential,
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Тело и спутник"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Потенциальное поле: лёгкий спутник обращается вокруг тяжёлого тела")},
        {"clusters.ov", FieldKindId::Potential,
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Встреча скоплений"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Потенциальное поле: два скопления сближаются, сталкиваются и "
                           "слипаются")},
        {"cloud.ov", FieldKindId::Potential, QT_TRANSLATE_NOOP("orvane::TExamplesMenu", "Облако"),
         QT_TRANSLATE_NOOP("orvane::TExamplesMenu",
                           "Потенциальное поле: рассыпанные тела стягиваются в одно место")},
    };
    return examples;
}

// An installed folder takes precedence over the source one, and an empty result means that neither
// applies. The first is found relative to the program: one in /usr/bin looks in
// /usr/share/orvane/examples.
QString ExamplesFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    const QDir installed(program + "/../share/orvane/examples");
    if (installed.exists()) return installed.canonicalPath();
    // Only a program that has not been installed looks into the sources it was built from.
    const QString build = QDir(ORVANE_BUILD_DIR).canonicalPath();
    const QString here = QDir(program).canonicalPath();
    // canonicalPath is empty for a folder that does not exist. Without the isEmpty test the prefix
    // would then be "/" alone, which would match a program anywhere under a Unix root. The added
    // slash keeps /w/build2 from counting as inside /w/build.
    if (!build.isEmpty() && (here == build || here.startsWith(build + "/")) &&
        QDir(ORVANE_SOURCE_EXAMPLES).exists())
        return QDir(ORVANE_SOURCE_EXAMPLES).canonicalPath();
    return {};
}

TExamplesMenu::TExamplesMenu(QWidget* parent) : QMenu(parent) {
    setObjectName("mnExamples");
    const QString folder = ExamplesFolder();
    for (const Example& example : Examples()) {
        const QString path = folder + "/" + example.file;
        // With an empty folder the path would be "/glider.rle", in the root directory, so the
        // folder is tested before the file. Absent files get no item.
        if (folder.isEmpty() || !QFileInfo::exists(path)) continue;
        // Added without text; Retranslate sets it at the end of the constructor.
        QAction* item = addAction(QString());
        // baseName stops at the first dot, so "glider.rle" gives "miExample_glider".
        item->setObjectName(QString("miExample_") + QFileInfo(example.file).baseName());
        item->setData(QString(example.file));
        // Path and kind are captured by value because the local path is gone by the time an item
        // is triggered.
        connect(item, &QAction::triggered, this,
                [this, path, kind = example.kind] { emit ExampleChosen(path, kind); });
    }
    // With no files found the menu stays visible but cannot be opened.
    setEnabled(!actions().isEmpty());
    Retranslate();
}

void TExamplesMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMenu::changeEvent(event);
}

void TExamplesMenu::Retranslate() {
    setTitle(tr("При&меры"));
    // Walks the items, not the table, because entries without a file have none. The stored file
    // name finds the entry again, whatever language the item's text is in now.
    for (QAction* item : actions()) {
        for (const Example& example : Examples()) {
            if (item->data().toString() != example.file) continue;
            // tr looks the string up in this class's context, the same "orvane::TExamplesMenu"
            // that the table's markers name. A marker with another context would leave the Russian
            // text in place.
            item->setText(tr(example.title));
            item->setStatusTip(tr(example.description));
            item->setToolTip(tr(example.description));
        }
    }
}

}  // namespace orvane
