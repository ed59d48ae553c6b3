// SPDX-License-Identifier: GPL-3.0-or-later
// The Python module `orvane`: a board to script (orvane.Board) over the session, the reports of
// its steps and runs, and the library's errors as Python exceptions in English.
#include <new>

#include "py_board.h"

using namespace orvane;
using namespace orvane::python;

namespace {

PyObject* errorType = nullptr;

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
