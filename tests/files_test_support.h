// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the file tests: a session on a fake window, CR LF texts built from lines, the set
// cells of a layer, a temporary directory that disappears with the test, and a guard against a test
// that blocks.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/load_save.h"
#include "session/session.h"
#include "support/edit_state.h"
#include "support/fake_window.h"

namespace orvane::testing {

/// A session whose window is a FakeWindow, with a field kind selected.
struct FileFixture {
    explicit FileFixture(FieldKindId kind = FieldKindId::Potential, Rules rules = Rules::Fast)
        : session(window, rules) {
        // A comma, as the program's home locale writes reals: a point where the session's
        // separator belongs shows in the text.
        session.SetFormat({','});
        session.SelectFieldKind(kind);
    }
    FakeWindow window;
    Session session;
};

/// Reads a board file's bytes into the session as the Load command does (see ReadIntoSession).
inline void LoadBoardText(Session& session, std::string_view bytes) {
    ReadIntoSession(session, BoardFileFormat(), bytes);
}

/// The board file the Save command writes from the session.
inline std::string SavedText(const Session& session) {
    const CovGravityTrue* potential = session.PotentialFieldCurrent() ? session.PotentialField()
                                                                      : nullptr;
    return BoardFileFormat().write({session.board(), potential, session.StepNo(),
                                    session.Format()});
}

/// The (column, row) pairs of the layer's set cells.
inline std::set<std::pair<int, int>> SetCells(const TBoolField& layer) {
    std::set<std::pair<int, int>> cells;
    for (int c = 0; c < layer.Columns(); ++c)
        for (int r = 0; r < layer.Rows(); ++r)
            if (layer[c][r]) cells.insert({c, r});
    return cells;
}

/// Compares everything a refused load must leave as it was.
inline void ExpectBoardUnchanged(const Session& s, const Board& before) {
    EXPECT_EQ(s.board().ColCount, before.ColCount);
    EXPECT_EQ(s.board().RowCount, before.RowCount);
    EXPECT_EQ(s.board().Cells, before.Cells);
    EXPECT_EQ(s.board().Trail, before.Trail);
}

/// The lines joined, each ended by CR LF.
inline std::string CrLf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

/// Splits a text written with CR LF line ends; the text must end with one.
inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start != text.size()) lines.push_back("<unterminated>" + text.substr(start));
    return lines;
}

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "orvane-files-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    /// The names of the directory's entries.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

/// Ends the test program when something blocks while it lives, instead of leaving it hanging.
class HangGuard {
public:
    HangGuard() { ::alarm(60); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace orvane::testing
