// SPDX-License-Identifier: GPL-3.0-or-later
// A board a script drives: a session on the answering window, with the operations the Python
// module offers, in C++ terms (no Python here). Every call that can be long (a step, a run, a
// file) takes a guard of interrupt.h, so that Ctrl+C gives the step under way up.
//
// The packed words of the layers are shown to the script as they are (PackedCells): the buffer
// stays where it is for as long as the board keeps its size, because every operation that keeps
// the size writes into it rather than replacing it; the module refuses those that change it while
// a view of it is alive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/answering_window.h"
#include "session/pictures.h"
#include "session/run_loop.h"
#include "session/session.h"

namespace orvane::python {

/// One body of the potential field as a script gives or reads it.
struct BodyRow {
    std::string name;  // UTF-8
    TColor color = 0;
    double mass = 1;
    double x = 0;  // X + SX, in cells
    double y = 0;  // Y + SY
    double vx = 0;
    double vy = 0;
    /// The body's cluster, by its place in the field's clusters; -1 for none.
    int64_t cluster = -1;
};

/// What run() did: the reports and status messages of its shown steps and the totals.
struct RunRecord {
    RunTotals totals;
    std::vector<StepReport> shown;
    /// Panels 0 to 5 of each shown step, as the batch runner prints them.
    std::vector<std::vector<Message>> status;
};

class BoardHost {
public:
    BoardHost(int32_t columns, int32_t rows, FieldKindId kind, const std::string& rule,
              int threads);

    Session& session() { return session_; }
    const Session& session() const { return session_; }
    AnsweringWindow& window() { return window_; }
    const AnsweringWindow& window() const { return window_; }

    /// What a step reads from the tool bar, as the batch runner's options give it: every step
    /// shown and no vacuum unless the script says otherwise.
    StepSettings settings{"1", false};

    /// n steps, each as DoStep takes it; the last one's report. Interrupted between or within
    /// steps, the steps done stay and the one under way is given up (StepCancelled).
    StepReport Step(int64_t n);
    /// n steps as the batch runner runs them, passing over repeats (RunSteps).
    RunRecord Run(int64_t n);

    /// Loads a file in the format its name's ending gives (a board file by its content when it has
    /// none); throws MessageError with the load's message. keepBuffer: the board's words must stay
    /// where they are, so a file of another size is refused (BufferMoves) with nothing changed.
    Message Load(const std::string& path, bool keepBuffer);
    /// Saves in the format the name's ending gives, when the program writes it.
    void Save(const std::string& path) const;
    void SavePicture(const std::string& path, std::optional<int32_t> cell) const;
    void StartAnimation(std::optional<int32_t> cell, int32_t delayMilliseconds);
    void FinishAnimation(const std::string& path);
    bool Recording() const { return animation_.has_value(); }

    /// The layers as bytes, one a cell, row by row ([row][column]); and back.
    std::vector<uint8_t> CellBytes(bool trail) const;
    void SetCellBytes(const uint8_t* bytes, bool trail);

    /// Makes the potential field current with these bodies and G at time 0, the cells of the
    /// bodies on the board occupied and unmarked, every other cell left as it is; the next step
    /// asks nothing. Bodies' positions are whole cells, their sub-cell offsets 0.
    void PutBodies(double G, const std::vector<BodyRow>& bodies);
    std::vector<BodyRow> Bodies() const;

    /// A hash of everything the state holds (FNV-1a over the layers' words, the counters, the
    /// field kind, Life's rule and the potential field's state to the last bit).
    uint64_t StateHash() const;

private:
    AnsweringWindow window_;
    Session session_;
    std::optional<AnimationRecording> animation_;
};

/// Thrown when an operation would move the words a view is looking at.
struct BufferMoves {};

/// The picture kind a path's ending names (.png, .svg, .gif), or none.
std::optional<PictureKind> PictureKindForPath(const std::string& path);

}  // namespace orvane::python
