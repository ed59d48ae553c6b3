// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard goes after a dialog or a message box: back to the main window, on the board,
// so that the window's shortcuts answer at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

#include "support/window_fixture.h"
#include "ui/about_dialog.h"

using namespace orvane;
using orvane::testing::ModalAnswers;
using orvane::testing::WindowTest;

namespace {

// One row of the table below: name becomes the end of the test's name, answers builds the replies
// before anything opens, and open then runs against the live window with a temporary folder it may
// write to.
struct FocusCase {
    const char* name;
    /// The dialogs' answers, made by the given answering object.
    std::function<std::vector<ModalAnswers::Answer>(ModalAnswers&)> answers;
    /// What opens them.
    std::function<void(TfmOrvane&, const QString& folder)> open;
};

// The fixture already derives from a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FocusTest : public WindowTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusTest, TheBoardHasTheKeysAgainAfterTheDialogs) {
    const FocusCase& k = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The keys start elsewhere in the window, so that the board getting them is the dialogs' doing.
    Edit("edShowStep")->setFocus();
    Pump();
    ASSERT_EQ(QApplication::focusWidget(), Edit("edShowStep"));

    ModalAnswers answers({});
    // Two objects share the work: answers makes the replies and collects what the dialogs showed
    // in seen, while dialogs gives the replies. It has to exist before open runs, since a modal
    // dialog can hold that call until it is answered.
    ModalAnswers dialogs(k.answers(answers));
    k.open(*window, dir.path());
    Pump();
    EXPECT_TRUE(dialogs.AllAnswered()) << answers.seen.join("\n").toStdString();
    // Focus returns through window system events, so it is polled for up to three seconds. A
    // failure must end the test here, because the key click below needs a focus widget that is not
    // null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Grid(); }, 3000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("no focus"));
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A shortcut typed now reaches the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    Pump();
    EXPECT_TRUE(Action("miIsLife")->isChecked());
}

const FocusCase kFocusCases[] = {
    {"SizeErrorBox",
     [](ModalAnswers& a) {
         // Two replies in order: the size dialog is accepted with 0, then the message box that
         // refuses it is closed. AllAnswered fails the case if the box never comes.
         return std::vector{a.Size("0", "9", true), a.Message(QMessageBox::Ok)};
     },
     [](TfmOrvane& w, const QString&) { w.findChild<QAction*>("acFieldLen")->trigger(); }},
    {"SizeTooLargeBox",
     [](ModalAnswers& a) {
         return std::vector{a.Size("90", "4097", true), a.Message(QMessageBox::Ok)};
     },
     [](TfmOrvane& w, const QString&) { w.findChild<QAction*>("acFieldLen")->trigger(); }},
    {"SizeAccepted", [](ModalAnswers& a) { return std::vector{a.Size("100", "9", true)}; },
     [](TfmOrvane& w, const QString&) { w.findChild<QAction*>("acFieldLen")->trigger(); }},
    {"SizeCancelled", [](ModalAnswers& a) { return std::vector{a.Size("100", "9", false)}; },
     [](TfmOrvane& w, const QString&) { w.findChild<QAction*>("acFieldLen")->trigger(); }},
    // A library's error, shown by the bridge.
    {"LoadErrorBox", [](ModalAnswers& a) { return std::vector{a.Message(QMessageBox::Ok)}; },
     [](TfmOrvane& w, const QString& folder) {
         QFile bad(folder + "/bad.rle");
         if (bad.open(QIODevice::WriteOnly)) bad.write("x = 3, y = 3\nbo$2b\x01o!\n");
         bad.close();
         w.OpenFile(bad.fileName());
         EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Loading(); }, 30000));
     }},
    {"MissingRecentFileBox",
     [](ModalAnswers& a) { return std::vector{a.Message(QMessageBox::Ok)}; },
     [](TfmOrvane& w, const QString& folder) {
         // A recent file that has gone since it was saved.
         const QString path = folder + "/gone.ov";
         w.Run().SaveCommand(path.toStdString());
         w.OpenFile(path);
         EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Loading(); }, 30000));
         QFile::remove(path);
         // Taking the file off the list remakes the menu: its items go.
         for (QAction* item : w.findChild<QMenu*>("mnRecent")->actions()) {
             if (item->text().endsWith("gone.ov")) {
                 item->trigger();
                 break;
             }
         }
     }},
    {"AboutBox",
     [](ModalAnswers&) {
         return std::vector<ModalAnswers::Answer>{[](QWidget* w) -> std::function<void()> {
             auto* about = qobject_cast<TfmAbout*>(w);
             if (!about) return {};
             return [about] { about->bbOk->click(); };
         }};
     },
     [](TfmOrvane& w, const QString&) { w.findChild<QAction*>("acAbout")->trigger(); }},
};

// The generator replaces gtest's numeric suffixes, so each name in the table must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, FocusTest, ::testing::ValuesIn(kFocusCases),
                         [](const ::testing::TestParamInfo<FocusCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WindowTest, ADialogOfAnotherWindowLeavesTheKeysThere) {
    QWidget other;
    auto* edit = new QLineEdit(&other);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 3000));

    // Declared after its parent so that it is destroyed first; the parent would otherwise delete
    // an object on the stack.
    QDialog dialog(&other);
    // Set before exec, which blocks until the dialog closes.
    QTimer::singleShot(50, &dialog, &QDialog::accept);
    dialog.exec();
    // Leaves time for a late change of focus, without which the two checks below could pass too
    // early.
    QTest::qWait(100);
    EXPECT_NE(QApplication::activeWindow(), window.get());
    EXPECT_NE(QApplication::focusWidget(), Grid());
}

}  // namespace
