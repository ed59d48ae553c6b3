// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures written on the export thread: the file is the board as it stood when asked for, whatever
// the commands that follow do to it; the board is free meanwhile; one export at a time; giving up
// leaves no file; a failure reaches the window's thread.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "control/run_control.h"
#include "picture/svg_writer.h"
#include "support/board_budget.h"
#include "support/fake_window.h"
#include "support/prompt.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("orvane-export-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        rc().SelectFieldKind(FieldKindId::Life);
    }
    void TearDown() override {
        run.reset();
        std::filesystem::remove_all(dir);
    }

    RunControl& rc() { return *run; }
    void SprayedBoard(int32_t side) {
        rc().ResizeCommand(side, side);
        rc().SprayCommand();
    }
    // The file the board as it stands now makes.
    std::string Expected(PictureKind kind, PictureLayout layout) {
        return rc().WithSession([&](Session& s) {
            return StillPictureBytes(CopyForPicture(s).Picture(layout), kind);
        });
    }
    // Waits for the export to end, running what it posts to the window's thread.
    bool WaitForExport(std::chrono::milliseconds limit = 60s) {
        const auto deadline = Clock::now() + limit;
        while (rc().ExportUnderWay()) {
            if (Clock::now() > deadline) return false;
            window.Pump();
            std::this_thread::sleep_for(1ms);
        }
        window.Pump();
        return true;
    }
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    FakeWindow window;
    std::unique_ptr<RunControl> run = std::make_unique<RunControl>(window);
    std::filesystem::path dir;
};

}  // namespace

TEST_F(ExportTest, TheFileIsTheBoardWhenAskedForAndTheBoardIsFreeMeanwhile) {
    SprayedBoard(2000);
    // The stroke below without an export, for its baseline; twice, to leave the board as it was.
    const milliseconds alone = Timed([&] { rc().ToggleCell(0, 0, true); });
    rc().ToggleCell(0, 0, true);
    const PictureLayout layout{1, false};
    const std::string expected = Expected(PictureKind::Png, layout);
    const auto path = dir / "board.png";
    ASSERT_TRUE(rc().SavePictureCommand(path.string(), PictureKind::Png, layout));
    EXPECT_TRUE(rc().ExportUnderWay());
    EXPECT_FALSE(rc().SavePictureCommand((dir / "second.png").string(), PictureKind::Png, layout))
        << "one export at a time";

    // The board is not held: a stroke comes back at once, and changes the board but not the file.
    EXPECT_LT(Timed([&] { rc().ToggleCell(0, 0, true); }) - alone, kPrompt);
    rc().SprayCommand();

    ASSERT_TRUE(WaitForExport());
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    EXPECT_TRUE(ReadAll(path) == expected) << "the picture of the board when asked for";
    EXPECT_EQ(Files(), std::vector<std::string>{"board.png"});
    EXPECT_EQ(rc().Export().RowsTotal(), 2000);
    EXPECT_EQ(rc().Export().RowsDone(), 2000);

    // An SVG is written the same way, once the first export is over.
    rc().ResizeCommand(40, 30);
    const std::string svg = Expected(PictureKind::Svg, {5, true});
    ASSERT_TRUE(rc().SavePictureCommand((dir / "board.svg").string(), PictureKind::Svg, {5, true}));
    ASSERT_TRUE(WaitForExport());
    EXPECT_EQ(ReadAll(dir / "board.svg"), svg);
}

TEST_F(ExportTest, GivingUpStopsWithinARowAndWritesNothing) {
    // 12000 by 12000 pixels: seconds of encoding on any machine.
    SprayedBoard(1500);
    ASSERT_TRUE(rc().SavePictureCommand((dir / "board.png").string(), PictureKind::Png,
                                        {8, false}));
    const auto deadline = Clock::now() + 20s;
    while (rc().Export().RowsDone() == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(rc().Export().RowsDone(), 0);
    ASSERT_LT(rc().Export().RowsDone(), 12000);

    // As the window closes: the export is given up, then the run control goes.
    EXPECT_LT(Timed([&] {
                  rc().CancelStep();
                  run.reset();
              }),
              kClosing);
    window.Pump();
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(Files(), std::vector<std::string>{}) << "neither the picture nor a temporary file";
}

TEST_F(ExportTest, AFailureReachesTheWindowsThreadAndATooLargePictureIsRefusedAtOnce) {
    const std::string missing = (dir / "missing" / "board.png").string();
    ASSERT_TRUE(rc().SavePictureCommand(missing, PictureKind::Png, {}));
    ASSERT_TRUE(WaitForExport());
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].Key(), K::FileWriteFailed) << window.errors[0];
    ASSERT_EQ(window.errors[0].Args().size(), 2u);
    EXPECT_EQ(window.errors[0].Args()[0].Text(), missing);

    // 90 by 90 cells of 9 and a line: 900 by 900 pixels, 2.4 MiB for PNG.
    ScopedBoardBudget budget(int64_t{2} << 20);
    try {
        rc().SavePictureCommand((dir / "large.png").string(), PictureKind::Png, {9, true});
        ADD_FAILURE() << "a picture beyond the memory was started";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(MessageOf(e), Message(K::PictureBeyondMemory,
                                        {900, 900, 3, 2, Message(K::FittingCellSize, {8})}));
    }
    EXPECT_FALSE(rc().ExportUnderWay());
    EXPECT_EQ(Files(), std::vector<std::string>{});
}
