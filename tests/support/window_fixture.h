// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's tests share: answers to the modal dialogs the code under test opens, and a
// shown main window with the helpers a test drives it by.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "ui/ask_begin_val_dialog.h"
#include "ui/board_grid.h"
#include "ui/field_length_dialog.h"
#include "ui/main_window.h"

namespace orvane::testing {

/// Answers the modal dialogs the code under test opens, one after the other. An answer looks at
/// the active modal widget; when it is the dialog it expects, it fills it in and returns how to
/// close it. The closing runs from the event loop, outside the polling timer, so that a dialog it
/// opens in turn is answered too. After the deadline every dialog is rejected, so a missing or
/// unexpected dialog fails the test instead of hanging it.
class ModalAnswers {
public:
    using Answer = std::function<std::function<void()>(QWidget*)>;

    explicit ModalAnswers(std::vector<Answer> answers) : answers_(answers.begin(), answers.end()) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }

    bool AllAnswered() const { return answers_.empty(); }
    /// What the dialogs showed: "title|label" per answered dialog.
    QStringList seen;
    /// What each file dialog offered before it was answered: "object name|folder|file name".
    QStringList offered;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // Well past any dialog a test waits for, on a busy machine too: the object that builds the
        // others' answers often lives through the whole test, and would reject their dialogs.
        if (clock_.elapsed() > 60000) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        if (closing_ || !modal || answers_.empty()) return;
        std::function<void()> close = answers_.front()(modal);
        if (!close) return;
        answers_.pop_front();
        closing_ = true;
        QTimer::singleShot(0, [this, close] {
            closing_ = false;
            close();
        });
    }

    std::deque<Answer> answers_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool closing_ = false;

public:
    // Answers for the program's dialogs.
    Answer Text(const QString& text) {
        return [this, text](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<QInputDialog*>(w);
            if (!d) return {};
            seen << d->windowTitle() + "|" + d->labelText() + "|" + d->textValue();
            d->setTextValue(text);
            return [d] { d->accept(); };
        };
    }
    Answer Point(const QString& text, bool forAll) {
        return [this, text, forAll](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<TfmAskBeginVal*>(w);
            if (!d) return {};
            seen << d->windowTitle() + "|" + d->lParamName->text() +
                        (d->edVal->isVisible() ? "|" + d->edVal->text() : QString());
            if (d->edVal->isVisible()) d->edVal->setText(text);
            QPushButton* button = forAll ? d->buAll : d->buOk;
            return [button] { button->click(); };
        };
    }
    Answer Color(const QColor& color) {
        return [color](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<QColorDialog*>(w);
            if (!d) return {};
            d->setCurrentColor(color);
            return [d] { d->accept(); };
        };
    }
    Answer Message(QMessageBox::StandardButton button) {
        return [this, button](QWidget* w) -> std::function<void()> {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return {};
            seen << box->windowTitle() + "|" + box->text();
            QAbstractButton* b = box->button(button);
            return [b] { b->click(); };
        };
    }
    Answer File(const QString& path, int filter) {
        return [this, path, filter](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d) return {};
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            offered << d->objectName() + "|" + d->directory().absolutePath() + "|" + name->text();
            d->selectNameFilter(d->nameFilters().at(filter));
            // Typed into the name box, as a user would: selectFile() on a folder the dialog is
            // still loading can be undone by the loading.
            d->setDirectory(QFileInfo(path).absolutePath());
            name->setText(QFileInfo(path).fileName());
            QDialog* dialog = d;
            return [dialog] { dialog->accept(); };
        };
    }
    Answer Size(const QString& count, const QString& size, bool ok) {
        return [this, count, size, ok](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<TfmFieldLength*>(w);
            if (!d) return {};
            seen << d->windowTitle() + "|" + d->edNum->text() + "|" + d->edSize->text();
            d->edNum->setText(count);
            d->edSize->setText(size);
            QPushButton* button = ok ? d->bbOk : d->bbCancel;
            return [button] { button->click(); };
        };
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfmOrvane>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Pump();
    }

    /// Lets the window's thread show what was posted to it.
    static void Pump() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    /// Waits for a step on the worker thread to end, then for its texts.
    bool WaitForStep() {
        const bool ended = QTest::qWaitFor([&] { return !window->StepUnderWay(); }, 30000);
        Pump();
        return ended;
    }
    /// Waits for a file read on the load thread to be put in place (or its failure reported).
    bool WaitForLoad() {
        const bool ended = QTest::qWaitFor([&] { return !window->Loading(); }, 30000);
        Pump();
        return ended;
    }
    /// Waits for a picture's export to be written (or its failure reported).
    bool WaitForExport(int milliseconds = 30000) {
        const bool ended =
            QTest::qWaitFor([&] { return !window->Run().ExportUnderWay(); }, milliseconds);
        Pump();
        return ended;
    }

    TBoardGrid* Grid() { return window->findChild<TBoardGrid*>("sg"); }
    /// Resizes the board and shows it at its new size.
    void Resize(int columns, int rows) {
        window->Run().ResizeCommand(columns, rows);
        Grid()->RepaintBoard();
        Pump();
    }
    QWidget* View() { return Grid()->viewport(); }
    QPoint At(int c, int r) { return Grid()->CellRect(c, r).center(); }
    void Click(int c, int r) { QTest::mouseClick(View(), Qt::LeftButton, {}, At(c, r)); }
    QRgb Pixel(int c, int r) { return View()->grab().toImage().pixel(At(c, r)); }
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    QLineEdit* Edit(const char* name) { return window->findChild<QLineEdit*>(name); }
    QString Panel(int i) { return window->findChild<QLabel*>(QString("sbPanel%1").arg(i))->text(); }
    bool Cell(int c, int r) {
        return window->Run().WithSession([&](Session& s) { return s.board().Cells[c][r] != 0; });
    }
    int64_t Population() {
        return window->Run().WithSession([](Session& s) { return s.board().Cells.Count(); });
    }
    int32_t StepNo() {
        return window->Run().WithSession([](Session& s) { return s.StepNo(); });
    }
    void Trigger(const char* action) {
        Action(action)->trigger();
        Pump();
    }
    void Key(QWidget* target, Qt::Key key) {
        QTest::keyClick(target, key, Qt::ControlModifier);
        Pump();
    }
    void Step() {
        Trigger("acStep");
        ASSERT_TRUE(WaitForStep());
    }
    bool VerticalBlinker() { return Cell(10, 9) && Cell(10, 10) && Cell(10, 11); }
    bool HorizontalBlinker() { return Cell(9, 10) && Cell(10, 10) && Cell(11, 10); }

    std::unique_ptr<TfmOrvane> window;
};

}  // namespace orvane::testing
