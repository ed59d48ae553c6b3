// SPDX-License-Identifier: GPL-3.0-or-later
// orvane.Board: making and opening one, its files, its cells one at a time and as numpy arrays,
// its steps and runs, its edits and its pictures.
#include <memory>
#include <stdexcept>

#include "py_board.h"
#include "session/load_save.h"

namespace orvane::python {

py::class_<PyBoard> BindBoard(py::module_& m) {
    return py::class_<PyBoard>(
               m, "Board",
               R"(A board of square cells with one field kind current: Life, Gravity or the
potential field, as the window and orvane-batch hold it.

Cells are addressed (column, row), column 0 on the left and row 0 at the top; the board is a
torus for Life. Boards are independent of one another: each has its own random generator and
number format. A board is not to be used from two threads at once; a call made while a step
runs on another thread raises RuntimeError.)")
        .def(py::init([](int32_t columns, int32_t rows, const std::string& kind,
                         const std::string& rule, int threads) {
                 return std::make_unique<PyBoard>(columns, rows, KindNamed(kind), rule, threads);
             }),
             py::arg("columns") = 90, py::arg("rows") = 90, py::arg("kind") = "life",
             py::arg("rule") = "B3/S23", py::arg("threads") = DefaultThreads(),
             R"(A new empty board of columns x rows cells.

kind: "life", "gravity" or "potential". rule: Life's rule as Golly writes it ("B36/S23").
threads: how many threads the fast kernels share (results never depend on it).)")
        .def_static(
            "open",
            [](const std::string& path, const std::string& kind, int threads) {
                auto board = std::make_unique<PyBoard>(90, 90, KindNamed(kind), "B3/S23", threads);
                Unlocked(*board, [&](BoardHost& host) { return host.Load(path, false); });
                return board;
            },
            py::arg("path"), py::arg("kind") = "life", py::arg("threads") = DefaultThreads(),
            R"(A board loaded from a file, as orvane-batch loads its INPUT: a 90 x 90 board of the kind
given, then the file read in the format its name's ending names (.ov, .lif, .rle, .cells; by its
content otherwise).)")
        .def(
            "load",
            [](PyBoard& b, const std::string& path) {
                try {
                    const Message note =
                        Unlocked(b, [&](BoardHost& host) { return host.Load(path, b.views > 0); });
                    return note.Empty() ? std::string() : English(note);
                } catch (const BufferMoves&) {
                    RefuseWhileViewed(b, "loading a file of another size");
                    throw;
                }
            },
            py::arg("path"),
            R"(Loads a file onto this board as the window's Load does; returns the load's note (such as
a pattern's rule) in English, or "". A board file brings its size and step number; a pattern is
placed on the board. Raises orvane.Error with the program's message when the file cannot be read
(what was read before the fault stays).)")
        .def(
            "save",
            [](PyBoard& b, const std::string& path) {
                // What the window asks before it writes, a script hears as a warning, which it may
                // turn into an error.
                const Message lost = SaveWarning(Use(b).session(), FormatToWrite(path));
                if (!lost.Empty() && PyErr_WarnEx(PyExc_UserWarning, English(lost).c_str(), 1) < 0)
                    throw py::error_already_set();
                Use(b).Save(path);
            },
            py::arg("path"),
            R"(Writes the board to path in the format its ending names, as orvane-batch's --output
does: RLE for .rle (the whole board, with the rule and the board's torus), a board file for .ov.
A board file keeps no rule: under a rule other than B3/S23 a UserWarning says so before it writes.
Raises orvane.Error when it cannot be written.)")
        .def_property_readonly(
            "columns", [](PyBoard& b) { return Use(b).session().board().ColCount; },
            "The board's column count.")
        .def_property_readonly(
            "rows", [](PyBoard& b) { return Use(b).session().board().RowCount; },
            "The board's row count.")
        .def_property(
            "kind", [](PyBoard& b) { return KindName(Use(b).session().Kind()); },
            [](PyBoard& b, const std::string& kind) {
                Use(b).session().SelectFieldKind(KindNamed(kind));
            },
            R"(The current field kind: "life", "gravity" or "potential". Setting it selects the kind as the
menu does (the potential field is made anew at every selection).)")
        .def_property(
            "rule", [](PyBoard& b) { return Use(b).session().LifeRuleText(); },
            [](PyBoard& b, const std::string& rule) { Use(b).session().SetLifeRule(rule); },
            R"(Life's rule in its canonical text ("B3/S23"); set from any text Golly reads. A text that
is no rule the Life field runs raises orvane.Error, and nothing changes.)")
        .def_property_readonly(
            "step_no", [](PyBoard& b) { return Use(b).session().StepNo(); }, "The step counter.")
        .def_property_readonly(
            "population", [](PyBoard& b) { return Use(b).session().board().Cells.Count(); },
            "The occupied cells now.")
        .def_property(
            "show_every", [](PyBoard& b) { return Use(b).settings.showEvery; },
            [](PyBoard& b, py::object every) {
                Use(b).settings.showEvery = py::str(every).cast<std::string>();
            },
            R"(Which steps are shown, as orvane-batch's --show-every: every N-th step (text or int,
default "1"). A shown step writes the status texts and, while an animation is recorded, a frame;
run() passes over repeats only up to the next shown step.)")
        .def_property(
            "vacuum", [](PyBoard& b) { return Use(b).settings.vacuum; },
            [](PyBoard& b, bool on) { Use(b).settings.vacuum = on; },
            "Whether the vacuum seeds births after each step (--vacuum).")
        .def(
            "step",
            [](PyBoard& b, int64_t n) {
                if (n < 1) throw py::value_error("n must be at least 1");
                return Unlocked(b, [&](BoardHost& host) { return host.Step(n); });
            },
            py::arg("n") = 1,
            R"(Takes n steps, each as the window's Step takes it (no repeat is passed over); returns the
last step's StepReport.

Runs without the interpreter's lock, so other threads run meanwhile. Ctrl+C (KeyboardInterrupt)
gives up the step under way, which leaves the board as it was before that step; the steps
finished before it stay, and so does a potential field's set-up that was answered. On a thread
other than the main one the step given up raises orvane.Error, and the main thread gets the
KeyboardInterrupt.)")
        .def(
            "cancel", [](PyBoard& b) { b.host.session().Progress().cancel.store(true); },
            R"(Gives up the step under way on another thread, as Ctrl+C does: that step() or run() raises
orvane.Error (the step given up) with the board as Ctrl+C leaves it. Does nothing while no step
runs.)")
        .def(
            "run",
            [](PyBoard& b, int64_t n, const std::string& language) {
                if (n < 0) throw py::value_error("n must not be negative");
                StatusIn(Message(), language);
                RunRecord record = Unlocked(b, [&](BoardHost& host) { return host.Run(n); });
                py::list status;
                for (const std::vector<Message>& panels : record.status) {
                    py::list line;
                    for (const Message& panel : panels) line.append(StatusIn(panel, language));
                    status.append(py::tuple(line));
                }
                py::dict result;
                result["computed"] = record.totals.computed;
                result["passed_over"] = record.totals.passedOver;
                result["shown"] = record.shown;
                result["status"] = status;
                return result;
            },
            py::arg("n"), py::arg("language") = "en",
            R"(Runs n steps as orvane-batch --steps n does: whole periods of a board that repeats are
counted without computing them (never a shown step nor the last), so every shown step and the
final board are what computing them all gives.

Returns a dict: "computed" and "passed_over" (step counts), "shown" (the StepReport of every
shown step) and "status" (for each shown step the texts of status panels 0 to 5, which
orvane-batch prints tab-separated, in language "en" or "ru"). Ctrl+C as for step().)")
        .def(
            "status",
            [](PyBoard& b, const std::string& language) {
                py::list texts;
                for (int panel = 0; panel <= 5; ++panel)
                    texts.append(StatusIn(Use(b).window().StatusMessage(panel), language));
                return py::tuple(texts);
            },
            py::arg("language") = "en",
            R"(The texts of status panels 0 to 5 as the last shown step (or load) left them, in
"en" or "ru".)")
        .def(
            "get_cell",
            [](PyBoard& b, int32_t column, int32_t row) {
                const Board& board = Use(b).session().board();
                if (!board.Contains(column, row)) throw py::index_error("cell off the board");
                return static_cast<bool>(board.Cells[column][row]);
            },
            py::arg("column"), py::arg("row"), "Whether the cell is occupied.")
        .def(
            "set_cell",
            [](PyBoard& b, int32_t column, int32_t row, bool occupied) {
                BoardHost& host = Use(b);
                if (!host.session().board().Contains(column, row))
                    throw py::index_error("cell off the board");
                host.session().EditCells([&](Board& board) {
                    SetCellState(board, column, row, occupied ? 1 : 0);
                    return true;
                });
            },
            py::arg("column"), py::arg("row"), py::arg("occupied") = true,
            "Occupies (makes live) or empties one cell, as drawing it does.")
        .def(
            "cells",
            [](PyBoard& b, bool trail) {
                const Board& board = Use(b).session().board();
                py::array_t<uint8_t> a({board.RowCount, board.ColCount});
                const std::vector<uint8_t> bytes = b.host.CellBytes(trail);
                std::copy(bytes.begin(), bytes.end(), a.mutable_data());
                return a;
            },
            py::arg("trail") = false,
            R"(A copy of a layer as a 2-D uint8 array of shape (rows, columns), indexed [row, column]:
1 for an occupied (trail=True: marked) cell, 0 otherwise; under a Generations rule the cells'
states, 2 and above for the dying ones. Later changes of the board do not reach it.)")
        .def(
            "set_cells",
            [](PyBoard& b, py::array_t<uint8_t, py::array::c_style | py::array::forcecast> a,
               bool trail) {
                BoardHost& host = Use(b);
                const Board& board = host.session().board();
                if (a.ndim() != 2 || a.shape(0) != board.RowCount || a.shape(1) != board.ColCount)
                    throw py::value_error("set_cells takes an array of shape (rows, columns)");
                host.SetCellBytes(a.data(), trail);
            },
            py::arg("array"), py::arg("trail") = false,
            R"(Writes a layer from a 2-D array of shape (rows, columns): each cell's state (0 empty, 1 live,
under a Generations rule 2 and above for the dying states; ValueError for a state the rule does
not have), or for trail=True any non-zero value marks the cell; the counters and bodies stay.)")
        .def(
            "packed",
            [](py::object self, bool trail) {
                PyBoard& b = self.cast<PyBoard&>();
                uint64_t* words = nullptr;
                int32_t perColumn = 0;
                Use(b).session().EditCells([&](Board& board) {
                    TBoolField& layer = trail ? board.Trail : board.Cells;
                    words = layer.ColumnWords(0);
                    perColumn = layer.WordsPerColumn();
                    return false;
                });
                const int32_t columns = b.host.session().board().ColCount;
                auto* keep = new py::object(self);
                ++b.views;
                py::capsule base(keep, [](void* p) {
                    auto* owner = static_cast<py::object*>(p);
                    --owner->cast<PyBoard&>().views;
                    delete owner;
                });
                return py::array_t<uint64_t>({columns, perColumn},
                                             {static_cast<py::ssize_t>(perColumn) * 8,
                                              py::ssize_t{8}},
                                             words, base);
            },
            py::arg("trail") = false,
            R"(The layer's own words, without a copy: a uint64 array of shape (columns, words_per_column)
(words_per_column = ceil(rows / 64)). The cell (column, row) is bit row % 64 of word
[column, row // 64]; the bits past the last row of each column are 0 and must stay so. Writes go
straight to the board. The view sees the board for as long as the board keeps its size: while a
view is alive, resize() and a load of another size raise BufferError.)")
        .def(
            "spray", [](PyBoard& b) { Use(b).session().Spray(); },
            "Occupies each cell with probability 1/2 from the board's own generator (--spray).")
        .def(
            "clear",
            [](PyBoard& b) {
                Session& s = Use(b).session();
                s.ClearBoard();
                // As Clear does: the potential field is made anew.
                if (s.Kind() == FieldKindId::Potential) s.SelectFieldKind(FieldKindId::Potential);
            },
            R"(Empties both layers and sets the step counter to 0, as the window's Clear does; the potential
field is made anew (its bodies go), while another kind stays current.)")
        .def(
            "resize",
            [](PyBoard& b, int32_t columns, int32_t rows) {
                RefuseWhileViewed(b, "resizing");
                Use(b).session().Resize(columns, rows);
            },
            py::arg("columns"), py::arg("rows"),
            "Gives the board a new size, keeping the overlap of both layers.")
        .def(
            "save_picture",
            [](PyBoard& b, const std::string& path, std::optional<int32_t> cell) {
                Use(b).SavePicture(path, cell);
            },
            py::arg("path"), py::arg("cell") = py::none(),
            R"(Writes the board as the window shows it, PNG or SVG by path's ending, as orvane-batch's
--png does: one pixel a cell, or cell pixels a cell with grid lines between them.)")
        .def(
            "start_animation",
            [](PyBoard& b, std::optional<int32_t> cell, int32_t delay) {
                Use(b).StartAnimation(cell, delay);
            },
            py::arg("cell") = py::none(), py::arg("delay_ms") = 0,
            R"(Starts an animated GIF, as orvane-batch's --gif: the board now, then a frame at every shown
step, each shown delay_ms (at least 20 ms).)")
        .def(
            "finish_animation",
            [](PyBoard& b, const std::string& path) { Use(b).FinishAnimation(path); },
            py::arg("path"), "Writes the animation started by start_animation() to path.")
        .def(
            "state_hash", [](PyBoard& b) { return Use(b).StateHash(); },
            R"(A 64-bit hash of the whole state: layers, counters, field kind, Life's rule and the
potential field's G, time, bodies and clusters to the last bit.)");
}

}  // namespace orvane::python
