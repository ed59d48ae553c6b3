// SPDX-License-Identifier: GPL-3.0-or-later
// orvane.Board's potential field: the set-up's answers, bodies from and to numpy arrays, G, the
// time and the sums the status bar shows.
#include <cmath>
#include <stdexcept>

#include "core/numtext.h"
#include "py_board.h"

namespace orvane::python {

namespace {

/// The same length for every array given, one value standing for all.
double At(const py::array_t<double, py::array::forcecast>& a, size_t i) {
    return a.data()[a.size() == 1 ? 0 : i];
}

}  // namespace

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

}  // namespace orvane::python
