// SPDX-License-Identifier: GPL-3.0-or-later
// What the module's bindings share: the board as the module holds it (PyBoard), the guards of its
// calls, and the binders of each part of orvane.Board.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <atomic>
#include <string>
#include <utility>

#include "board_host.h"
#include "english.h"
#include "interrupt.h"

namespace orvane::python {

namespace py = pybind11;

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
inline BoardHost& Use(PyBoard& board) {
    if (board.busy.load()) throw std::runtime_error("the board is stepping on another thread");
    return board.host;
}

inline void RefuseWhileViewed(const PyBoard& board, const char* what) {
    if (board.views > 0)
        throw py::buffer_error(std::string("a view of the board's words (packed()) is alive: ") +
                               what + " would move them; delete the view first");
}

inline FieldKindId KindNamed(const std::string& name) {
    const FieldKind* kind = FieldKindByBatchName(name);
    if (!kind) throw py::value_error("unknown kind '" + name + "': potential, life or gravity");
    return kind->id;
}

inline std::string KindName(FieldKindId kind) { return std::string(FieldKindOf(kind).batchName); }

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

inline std::string StatusIn(const Message& m, const std::string& language) {
    if (language == "en") return English(m);
    if (language == "ru") return m.Russian();
    throw py::value_error("language is 'en' or 'ru'");
}

/// orvane.Board with its files, cells, steps and pictures.
py::class_<PyBoard> BindBoard(py::module_& m);
/// orvane.Board's potential field: its bodies, set-up, G and sums.
void BindPotential(py::class_<PyBoard>& board);

}  // namespace orvane::python
