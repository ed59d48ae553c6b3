// SPDX-License-Identifier: GPL-3.0-or-later
// What the window is given to load and cannot use, by each way a file reaches it (the command line,
// the Load dialog, the recent files): a FIFO, a device, a folder and a file larger than the memory
// allows leave a window that answers within a second and says why; a large file is read while the
// window answers, and closing gives the read up.
#include <gtest/gtest.h>

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/board_memory.h"
#include "support/prompt.h"
#include "support/window_fixture.h"

namespace orvane::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A sparse file of this many bytes, no larger on the disk than its first block.
bool SparseFile(const QString& path, int64_t bytes) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool made = ::ftruncate(fd, bytes) == 0;
    ::close(fd);
    return made;
}

enum class Way { CommandLine, LoadDialog, RecentFiles };

struct Unusable {
    const char* name;
    // Makes the thing in the folder; its path, and the reason its message gives.
    std::function<QString(const QTemporaryDir&)> make;
    const char* reason;
};

class UnusableFileTest : public WindowTest,
                         public ::testing::WithParamInterface<std::tuple<Unusable, Way>> {
protected:
    void TearDown() override { SetBoardMemoryBudget(std::nullopt); }
    QTemporaryDir dir;
};

TEST_P(UnusableFileTest, LeavesAWindowThatAnswersWithinASecond) {
    const auto& [thing, way] = GetParam();
    // Files of more than a GiB are refused before a byte is read.
    SetBoardMemoryBudget(int64_t{1} << 30);
    const QString path = thing.make(dir);
    ASSERT_FALSE(path.isEmpty());

    QTemporaryDir settingsDir;
    QSettings settings(settingsDir.filePath("orvane.conf"), QSettings::IniFormat);
    settings.setValue("recentFiles", QStringList{path});
    window = std::make_unique<TfmOrvane>(nullptr, &settings);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    ModalAnswers answers({});
    std::vector<ModalAnswers::Answer> dialogs;
    if (way == Way::LoadDialog) dialogs.push_back(answers.File(path, 0));
    dialogs.push_back(answers.Message(QMessageBox::Ok));
    ModalAnswers expected(dialogs);
    const auto start = Clock::now();
    switch (way) {
        case Way::CommandLine: window->OpenFile(path); break;
        case Way::LoadDialog: Trigger("acFileLoad"); break;
        case Way::RecentFiles: window->findChild<QMenu*>("mnRecent")->actions().at(0)->trigger(); break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return expected.AllAnswered() && !window->Loading(); }, 5000));
    EXPECT_LT(Clock::now() - start, 1s);
    const QString message = answers.seen.value(answers.seen.size() - 1);
    EXPECT_TRUE(message.startsWith("Orvane|Не удалось открыть файл " + path + ": "))
        << message.toStdString();
    EXPECT_TRUE(message.contains(thing.reason)) << message.toStdString();

    // The window goes on: its commands work, a good file loads.
    EXPECT_TRUE(Action("acFileLoad")->isEnabled());
    Trigger("acSpray");
    EXPECT_GT(Population(), 0);
    window.reset();
}

const Unusable kUnusable[] = {
    {"Fifo",
     [](const QTemporaryDir& d) {
         const QString fifo = d.filePath("fifo");
         return ::mkfifo(fifo.toLocal8Bit().constData(), 0644) == 0 ? fifo : QString();
     },
     "канал"},
    {"Device", [](const QTemporaryDir&) { return QString("/dev/zero"); }, "символьное устройство"},
    {"Folder",
     [](const QTemporaryDir& d) {
         QDir(d.path()).mkdir("folder");
         return d.filePath("folder");
     },
     "каталог"},
    {"TwoGigabytes",
     [](const QTemporaryDir& d) {
         const QString big = d.filePath("big.ov");
         return SparseFile(big, int64_t{2} << 30) ? big : QString();
     },
     "файл слишком велик"},
};

using UnusableWay = std::tuple<Unusable, Way>;

std::string CaseName(const ::testing::TestParamInfo<UnusableWay>& info) {
    const char* ways[] = {"CommandLine", "LoadDialog", "RecentFiles"};
    return std::string(std::get<0>(info.param).name) + "_" +
           ways[static_cast<int>(std::get<1>(info.param))];
}

// Every thing by every way, but a folder in the Load dialog: the dialog opens it instead.
std::vector<UnusableWay> Cases() {
    std::vector<UnusableWay> cases;
    for (const Unusable& thing : kUnusable)
        for (const Way way : {Way::CommandLine, Way::LoadDialog, Way::RecentFiles})
            if (!(std::string(thing.name) == "Folder" && way == Way::LoadDialog))
                cases.emplace_back(thing, way);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, UnusableFileTest, ::testing::ValuesIn(Cases()), CaseName);

// Half a GiB of zeros read as a board file: the window answers while it is read, shows how far the
// read has come, and closing gives it up at once.
TEST_F(WindowTest, ALargeFileIsReadWhileTheWindowAnswersAndClosingGivesItUp) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.ov");
    ASSERT_TRUE(SparseFile(big, int64_t{512} << 20));
    window->OpenFile(big);
    ASSERT_TRUE(window->Loading());
    EXPECT_FALSE(Action("acFileLoad")->isEnabled());
    EXPECT_FALSE(Action("acClear")->isEnabled()) << "the board the file replaces stays as it is";

    bool ticked = false;
    QTimer::singleShot(10, [&] { ticked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }, 1000)) << "the window answers";
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Run().Load().Done() > 0; }, 10000));
    const auto start = Clock::now();
    window.reset();
    // A sanitizer makes handling the memory of what was read, which the close waits for, far
    // slower.
    EXPECT_LT(Clock::now() - start, kSanitized ? kClosing : 1s);
}

}  // namespace
}  // namespace orvane::testing
