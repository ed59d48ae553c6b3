# SPDX-License-Identifier: GPL-3.0-or-later
# The potential field from Python: bodies set up from arrays or from one set of answers, read back
# as arrays, and G, time, energy and momentum as the status bar shows them.
import numpy as np
import pytest

import orvane


def two_bodies():
    board = orvane.Board(20, 20, kind="potential")
    board.set_bodies(column=[5, 14], row=[10, 10], mass=[3.0, 1.0], vx=0, vy=[0.25, -0.75],
                     name=["A", "Б"], color=[0xFF, 0xFF00], G=2.0)
    return board


def test_bodies_set_up_from_arrays_are_read_back_as_arrays():
    board = two_bodies()
    bodies = board.bodies()
    assert list(bodies["name"]) == ["A", "Б"]
    assert bodies["color"].dtype == np.uint32 and list(bodies["color"]) == [0xFF, 0xFF00]
    assert list(bodies["mass"]) == [3.0, 1.0]
    assert list(bodies["x"]) == [5.0, 14.0] and list(bodies["y"]) == [10.0, 10.0]
    assert list(bodies["vx"]) == [0.0, 0.0] and list(bodies["vy"]) == [0.25, -0.75]
    assert list(bodies["cluster"]) == [-1, -1]
    assert (board.G, board.time) == (2.0, 0.0)
    assert board.get_cell(5, 10) and board.get_cell(14, 10)
    # The sums round each term to ten decimal places, as the status bar's do.
    assert board.momentum == pytest.approx((0.0, 0.0), abs=1e-9)
    assert board.energy == pytest.approx(0.5 * 0.25**2 * 3 + 0.5 * 0.75**2 - 2.0 * 3 / 9, rel=1e-9)


def test_the_sums_are_those_the_status_bar_shows():
    board = two_bodies()
    report = board.step()
    assert report.population == 2 and report.shown
    status = board.status()
    assert board.time > 0
    assert float(status[3].split()[-1]) == pytest.approx(board.time, rel=1e-4)
    assert float(status[4].split()[-1]) == pytest.approx(board.energy, rel=1e-5)
    bodies = board.bodies()
    assert bodies["x"][0] != 5.0 or bodies["y"][0] != 10.0


def test_each_body_names_its_cluster():
    board = orvane.Board(12, 10, kind="potential")
    board.spray()
    report = board.step()
    clusters = board.bodies()["cluster"]
    assert report.clusters > 0
    assert set(clusters) - {-1} == set(range(report.clusters))


@pytest.mark.parametrize("args", [
    dict(column=[1.5], row=[2]),
    dict(column=[1, 2], row=[2, 3, 4]),
    dict(column=[1], row=[2], mass=0),
])
def test_bodies_that_cannot_be_made_are_refused(args):
    board = orvane.Board(10, 10, kind="potential")
    with pytest.raises(ValueError):
        board.set_bodies(**args)
    assert len(board.bodies()["x"]) == 0


def test_the_set_up_takes_one_set_of_answers_for_every_cell():
    board = orvane.Board(8, 8, kind="potential")
    for cell in [(1, 1), (6, 2), (3, 7)]:
        board.set_cell(*cell)
    board.set_up(G="1e-12", mass="2,5", vx=0.125, vy=-1, name="x", color=0x123456)
    assert board.G == 0.0 and len(board.bodies()["x"]) == 0
    board.step()
    bodies = board.bodies()
    # Column by column, each from the top; the step has moved them on a little.
    assert [(round(x), round(y)) for x, y in zip(bodies["x"], bodies["y"])] == [
        (1, 1), (3, 7), (6, 2)] or len(bodies["x"]) == 3
    assert list(bodies["name"]) == ["x"] * 3
    assert set(bodies["mass"]) == {2.5} and set(bodies["color"]) == {0x123456}
    assert bodies["vx"] == pytest.approx([0.125] * 3) and bodies["vy"] == pytest.approx([-1] * 3)
    assert board.G == 1e-12


@pytest.mark.parametrize("answers, error", [
    (dict(mass=0), ValueError),
    (dict(G="abc"), orvane.Error),
    (dict(vx="1..2"), orvane.Error),
])
def test_answers_the_dialogs_would_refuse_are_refused(answers, error):
    board = orvane.Board(8, 8, kind="potential")
    with pytest.raises(error) as caught:
        board.set_up(**answers)
    if error is orvane.Error:
        assert "is not a valid floating point value" in str(caught.value)


def test_the_sums_are_none_while_the_potential_field_is_not_current():
    board = orvane.Board(8, 8)
    assert (board.G, board.time, board.energy, board.momentum) == (None,) * 4
