// SPDX-License-Identifier: GPL-3.0-or-later
// The Python module `orvane`: a board to script (orvane.Board) over the session, the reports of
// its steps and runs, and the library's errors as Python exceptions in English.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "board_host.h"
#include "english.h"
#include "fields/life_rule.h"
#include "interrupt.h"

namespace py = pybind11;
using namespace orvane;
using namespace orvane::python;

namespace {

PyObject* errorType = nullptr;

/// A board with what the module keeps beside it: the views of its words alive, and whether a step
/// runs on some thread without the interpreter's lock.
struct PyBoard {
    template <class... Args>
    explicit PyBoard(Args&&... args) : host(std::forward<Args>(args)...) {}

    BoardHost host;
    int views = 0;
    std::atomic<bool> busy{false};
};

/// The board, for a call that must not overlap a step running on another thread.
BoardHost& Use(PyBoard& board) {
    if (board.busy.load()) throw std::runtime_error("the board is stepping on another thread");
    return board.host;
}

void RefuseWhileViewed(const PyBoard& board, const char* what) {
    if (board.views > 0)
        throw py::buffer_error(std::string("a view of the board's words (packed()) is alive: ") +
                               what + " would move them; delete the view first");
}

FieldKindId KindNamed(const std::string& name) {
    const FieldKind* kind = FieldKindByBatchName(name);
    if (!kind) throw py::value_error("unknown kind '" + name + "': potential, life or gravity");
    return kind->id;
}

std::string KindName(FieldKindId kind) { return std::string(FieldKindOf(kind).batchName); }

/// Runs a long call without the interpreter's lock, Ctrl+C or cancel() giving it up.
template <class Call>
auto Unlocked(PyBoard& board, Call&& call) {
    BoardHost& host = Use(board);
    // A write through a view escapes the repeat watch: what it saw may be past.
    if (board.views > 0) host.session().EditCells([](Board&) { return true; });
    board.busy = true;
    struct Idle {
        PyBoard& board;
        ~Idle() { board.busy = false; }
    } idle{board};
    try {
        py::gil_scoped_release unlocked;
        InterruptGuard guard(host.session().Progress());
        return call(host);
    } catch (const StepCancelled&) {
        // Ctrl+C raises the interpreter's KeyboardInterrupt; cancel() the library's own message.
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
        throw;
    }
}

std::string StatusIn(const Message& m, const std::string& language) {
    if (language == "en") return English(m);
    if (language == "ru") return m.Russian();
    throw py::value_error("language is 'en' or 'ru'");
}

/// The same length for every array given, one value standing for all.
double At(const py::array_t<double, py::array::forcecast>& a, size_t i) {
    return a.data()[a.size() == 1 ? 0 : i];
}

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
            "save", [](PyBoard& b, const std::string& path) { Use(b).Save(path); }, py::arg("path"),
            R"(Writes the board to path in the format its ending names, as orvane-batch's --output
does (a board file: .ov). Raises orvane.Error when it cannot be written.)")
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

Runs without the interpreter's lock. Ctrl+C (KeyboardInterrupt) gives up the step under way,
which leaves the board as it was before that step; the steps finished before it stay.)")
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
                    board.Cells[column][row] = occupied;
                    return true;
                });
            },
            py::arg("column"), py::arg("row"), py::arg("occupied") = true,
            "Occupies or empties one cell, as drawing it does.")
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
1 for an occupied (trail=True: marked) cell, 0 otherwise. Later changes of the board do not
reach it.)")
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
            R"(Writes a layer from a 2-D array of shape (rows, columns) (any non-zero value occupies,
or marks, the cell); the counters and bodies stay.)")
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

void BindPotential(py::class_<PyBoard>& c) {
    c.def(
         "set_up",
         [](PyBoard& b, py::object G, py::object mass, py::object vx, py::object vy,
            const std::string& name, TColor color) {
             SetupAnswers a;
             auto text = [](py::object v) {
                 return py::isinstance<py::str>(v) ? v.cast<std::string>()
                                                   : py::repr(py::float_(v)).cast<std::string>();
             };
             a.G = text(G);
             a.mass = text(mass);
             a.vx = text(vx);
             a.vy = text(vy);
             a.name = name;
             a.color = color;
             // As the dialogs would: a text that is no number is refused, and so is a zero mass,
             // which the dialog would ask again for ever.
             StrToFloat(a.G);
             if (StrToFloat(a.mass) == 0) throw py::value_error("the mass must not be zero");
             StrToFloat(a.vx);
             StrToFloat(a.vy);
             Use(b).window().SetAnswers(std::move(a));
         },
         py::arg("G") = 1.0, py::arg("mass") = 1.0, py::arg("vx") = 0.0, py::arg("vy") = 0.0,
         py::arg("name") = "", py::arg("color") = 0,
         R"(The answers of the potential field's set-up, as orvane-batch's --G, --mass, --vx, --vy,
--name and --color give them: the first step of a new potential field makes every occupied cell a
body with these values, without any dialog. Numbers may be given as text, read as the dialogs read
them.)")
        .def(
            "set_bodies",
            [](PyBoard& b, py::array_t<double, py::array::forcecast> column,
               py::array_t<double, py::array::forcecast> row,
               py::array_t<double, py::array::forcecast> mass,
               py::array_t<double, py::array::forcecast> vx,
               py::array_t<double, py::array::forcecast> vy, py::object name, py::object color,
               double G) {
                py::array_t<double, py::array::forcecast> colors = color;
                const py::ssize_t n = column.size();
                for (const auto* a : {&row, &mass, &vx, &vy, &colors})
                    if (a->size() != n && a->size() != 1)
                        throw py::value_error("the arrays must have one length (or one value)");
                std::vector<BodyRow> rows;
                for (py::ssize_t i = 0; i < n; ++i) {
                    BodyRow r;
                    r.x = column.data()[i];
                    r.y = At(row, i);
                    if (r.x != std::floor(r.x) || r.y != std::floor(r.y))
                        throw py::value_error("a body starts at a whole column and row");
                    r.mass = At(mass, i);
                    r.vx = At(vx, i);
                    r.vy = At(vy, i);
                    r.color = static_cast<TColor>(At(colors, i));
                    r.name = py::isinstance<py::str>(name)
                                 ? name.cast<std::string>()
                                 : py::str(name[py::int_(i)]).cast<std::string>();
                    rows.push_back(std::move(r));
                }
                Use(b).PutBodies(G, rows);
            },
            py::arg("column"), py::arg("row"), py::arg("mass") = 1.0, py::arg("vx") = 0.0,
            py::arg("vy") = 0.0, py::arg("name") = "", py::arg("color") = 0, py::arg("G") = 1.0,
            R"(Makes the potential field current with these bodies and G, at time 0, without any set-up:
one body for each column[i], row[i] (whole cells, the body at the cell's centre), with its mass,
velocity, name and colour (0xBBGGRR); a single value stands for all. Their cells become occupied.)")
        .def(
            "bodies",
            [](PyBoard& b) {
                const std::vector<BodyRow> rows = Use(b).Bodies();
                const size_t n = rows.size();
                py::array_t<double> x(n), y(n), vx(n), vy(n), mass(n);
                py::array_t<uint32_t> color(n);
                py::array_t<int64_t> cluster(n);
                py::list names;
                for (size_t i = 0; i < n; ++i) {
                    x.mutable_data()[i] = rows[i].x;
                    y.mutable_data()[i] = rows[i].y;
                    vx.mutable_data()[i] = rows[i].vx;
                    vy.mutable_data()[i] = rows[i].vy;
                    mass.mutable_data()[i] = rows[i].mass;
                    color.mutable_data()[i] = rows[i].color;
                    cluster.mutable_data()[i] = rows[i].cluster;
                    names.append(py::str(rows[i].name));
                }
                py::dict d;
                d["name"] = py::module_::import("numpy").attr("array")(names, "object");
                d["color"] = color;
                d["mass"] = mass;
                d["x"] = x;
                d["y"] = y;
                d["vx"] = vx;
                d["vy"] = vy;
                d["cluster"] = cluster;
                return d;
            },
            R"(The potential field's bodies as a dict of numpy arrays (copies), one entry per body in the
field's order: "name" (str), "color" (uint32, 0xBBGGRR), "mass", "x", "y" (the position in cells,
column and row with the sub-cell offset), "vx", "vy" (cells per time unit) and "cluster" (the
body's cluster by its place, -1 for none). Empty before the set-up.)")
        .def_property_readonly(
            "G",
            [](PyBoard& b) -> std::optional<double> {
                const CovGravityTrue* f = Use(b).session().PotentialField();
                if (!b.host.session().PotentialFieldCurrent()) return std::nullopt;
                return f->G;
            },
            "The gravitational constant, or None while the potential field is not current.")
        .def_property_readonly(
            "time",
            [](PyBoard& b) -> std::optional<double> {
                if (!Use(b).session().PotentialFieldCurrent()) return std::nullopt;
                return b.host.session().PotentialField()->Time;
            },
            "The potential field's simulated time, or None while it is not current.")
        .def_property_readonly(
            "energy",
            [](PyBoard& b) -> std::optional<double> {
                if (!Use(b).session().PotentialFieldCurrent()) return std::nullopt;
                return b.host.session().PotentialField()->TotalsNow().E;
            },
            R"(The bodies' energy (kinetic less the pairs' potential) as the status bar sums it, or None
while the potential field is not current.)")
        .def_property_readonly(
            "momentum",
            [](PyBoard& b) -> std::optional<std::pair<double, double>> {
                if (!Use(b).session().PotentialFieldCurrent()) return std::nullopt;
                const auto t = b.host.session().PotentialField()->TotalsNow();
                return std::pair{t.Px, t.Py};
            },
            "The bodies' momentum (px, py), or None while the potential field is not current.");
}

void BindReport(py::module_& m) {
    py::class_<StepReport>(m, "StepReport", "What one step did, as the step driver reports it.")
        .def_readonly("shown", &StepReport::shown,
                      "Whether the show-every setting showed the step (status texts written).")
        .def_readonly("step_no", &StepReport::stepNo, "The step counter after the step.")
        .def_readonly("population", &StepReport::population, "Occupied cells (bodies).")
        .def_readonly("births", &StepReport::births, "Life and Gravity: cells born (else 0).")
        .def_readonly("deaths", &StepReport::deaths, "Life and Gravity: cells died (else 0).")
        .def_readonly("clusters", &StepReport::clusters,
                      "The potential field: its clusters after the step (else 0).")
        .def_readonly("passed_over", &StepReport::passedOver,
                      "Steps counted without computing them just before this one (run()).")
        .def("__eq__", [](const StepReport& a, const StepReport& b) { return a == b; })
        .def("__repr__", [](const StepReport& r) {
            return "StepReport(step_no=" + std::to_string(r.stepNo) +
                   ", population=" + std::to_string(r.population) +
                   ", births=" + std::to_string(r.births) + ", deaths=" + std::to_string(r.deaths) +
                   ", clusters=" + std::to_string(r.clusters) +
                   ", passed_over=" + std::to_string(r.passedOver) +
                   ", shown=" + (r.shown ? "True" : "False") + ")";
        });
}

/// The library's errors as orvane.Error carrying the message in English, with its key and its
/// Russian wording; running out of memory as MemoryError.
void TranslateErrors() {
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            std::rethrow_exception(p);
        } catch (const std::bad_alloc&) {
            PyErr_SetString(PyExc_MemoryError, English(Message(MessageKey::NoMemory)).c_str());
        } catch (const std::exception& e) {
            const auto* carried = dynamic_cast<const CarriesMessage*>(&e);
            if (!carried) throw;
            const Message& message = carried->What();
            py::object error = py::reinterpret_borrow<py::object>(errorType)(English(message));
            error.attr("key") = WordingOf(message.Key()).id;
            error.attr("russian") = message.Russian();
            PyErr_SetObject(errorType, error.ptr());
        }
    });
}

}  // namespace

PYBIND11_MODULE(orvane, m) {
    m.doc() =
        R"(Orvane's engine from Python: boards of Life, Gravity and the potential field, stepped
and run as the window and orvane-batch step them, their cells as numpy arrays, their files and
pictures. See help(orvane.Board).)";
    m.attr("__version__") = ORVANE_VERSION;
    errorType = PyErr_NewExceptionWithDoc(
        "orvane.Error",
        "An error the program reports: args[0] is its message in English; key is the message's "
        "key and russian its Russian wording, as the window and orvane-batch show it.",
        PyExc_RuntimeError, nullptr);
    m.attr("Error") = py::reinterpret_borrow<py::object>(errorType);
    TranslateErrors();
    BindReport(m);
    py::class_<PyBoard> board = BindBoard(m);
    BindPotential(board);
}
