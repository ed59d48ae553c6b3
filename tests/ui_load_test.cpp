// SPDX-License-Identifier: GPL-3.0-or-later
// What the window is given to load and cannot use, by each way a file reaches it (the command line,
// the Load dialog, the recent files): a FIFO, a device, a folder and a file larger than the memory
// allows leave a window that answers within a second and says why; a large file is read while the
// window answers, and closing gives the read up; a file chosen in the Load dialog is read as its
// name's ending says, whatever the filter.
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
        case Way::RecentFiles:
            window->findChild<QMenu*>("mnRecent")->actions().at(0)->trigger();
            break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return expected.AllAnswered() && !window->Loading(); },
                                5000));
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

// The Load dialog reads a file as its name's ending tells, in any case, under whichever filter it
// was chosen; a name with no known ending is read as its content shows, whatever the filter.
struct ChosenFile {
    const char* name;
    const char* bytes;
    int filter;  // board file, Life, RLE, plain text
    int64_t population;
};

void PrintTo(const ChosenFile& file, std::ostream* out) {
    *out << file.name << " under filter " << file.filter;
}

class ChosenFileTest : public WindowTest, public ::testing::WithParamInterface<ChosenFile> {};

TEST_P(ChosenFileTest, IsReadAsWhatItIs) {
    const ChosenFile& file = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(file.name);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.bytes);
    out.close();
    ModalAnswers answers({});
    ModalAnswers dialogs({answers.File(path, file.filter)});
    // A refusal is answered at once, so that it fails the test quickly.
    ModalAnswers refusals({answers.Message(QMessageBox::Ok)});
    Trigger("acFileLoad");
    ASSERT_TRUE(dialogs.AllAnswered());
    ASSERT_TRUE(WaitForLoad());
    EXPECT_TRUE(answers.seen.isEmpty()) << answers.seen.join("\n").toStdString();
    EXPECT_EQ(Population(), file.population);
    EXPECT_EQ(window->windowTitle(), "Orvane - файл " + path);
}

constexpr const char* kRle = "x = 2048, y = 2048, rule = B3/S23\nbo$2bo$3o!\n";

INSTANTIATE_TEST_SUITE_P(
    Files, ChosenFileTest,
    ::testing::Values(ChosenFile{"glider.rle", kRle, 0, 5}, ChosenFile{"GLIDER.RLE", kRle, 3, 5},
                      ChosenFile{"block.cells", "!Name: block\nOO\nOO\n", 2, 4},
                      ChosenFile{"two.ov", "3\r\n2\r\n100\r\n001\r\n", 1, 2},
                      ChosenFile{"v106.lif", "#Life 1.06\n0 0\n1 1\n2 2\n", 0, 3},
                      // No ending the program knows: the content decides.
                      ChosenFile{"glider.txt", kRle, 0, 5},
                      ChosenFile{"two", "3\r\n2\r\n100\r\n001\r\n", 2, 2},
                      ChosenFile{"pair.pat", "#Life 1.05\n#P 0 0\n**\n", 0, 2},
                      ChosenFile{"far.pat", "#Life 1.06\n0 0\n5 5\n", 2, 2},
                      ChosenFile{"blinker", "!Name: blinker\n.O.\n.O.\n.O.\n", 0, 3}),
    [](const auto& info) { return std::to_string(info.index); });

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
