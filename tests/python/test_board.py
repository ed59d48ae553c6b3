# SPDX-License-Identifier: GPL-3.0-or-later
# orvane.Board: making one, its cells one at a time and as numpy arrays (the copy and the view of
# the packed words), its edits, its rule and kind, and the errors each raises.
import warnings

import numpy as np
import pytest

import orvane
from conftest import GLIDER


def test_a_new_board_has_its_size_kind_and_rule():
    board = orvane.Board(30, 20, kind="gravity", rule="B36/S23")
    assert (board.columns, board.rows, board.kind, board.rule) == (30, 20, "gravity", "B36/S23")
    assert board.step_no == 0 and board.population == 0
    assert board.cells().shape == (20, 30)


@pytest.mark.parametrize("args, error", [
    (dict(kind="hex"), ValueError),
    (dict(columns=0), orvane.Error),
    (dict(rows=-3), orvane.Error),
    (dict(rule="B9/S23"), orvane.Error),
])
def test_a_board_that_cannot_be_made_is_refused(args, error):
    with pytest.raises(error):
        orvane.Board(**args)


def test_errors_carry_the_programs_message_in_english_and_russian():
    board = orvane.Board()
    with pytest.raises(orvane.Error) as caught:
        board.rule = "B3/Sx"
    error = caught.value
    assert isinstance(error, RuntimeError)
    assert error.key == "life_rule.unreadable"
    assert str(error).startswith('"B3/Sx" is not a rule of the Game of Life')
    assert error.russian.startswith("«B3/Sx» не правило")
    # Nothing changed.
    assert board.rule == "B3/S23"


def test_the_rule_is_read_in_any_form_golly_reads_and_kept_canonical():
    board = orvane.Board()
    board.rule = "23/36"
    assert board.rule == "B36/S23"


def test_cells_one_at_a_time(glider):
    assert [glider.get_cell(c, r) for c, r in GLIDER] == [True] * 5
    assert not glider.get_cell(0, 0)
    glider.set_cell(0, 0)
    glider.set_cell(1, 0, False)
    assert glider.get_cell(0, 0) and not glider.get_cell(1, 0)
    for column, row in [(-1, 0), (16, 0), (0, 12), (0, -1)]:
        with pytest.raises(IndexError):
            glider.get_cell(column, row)
        with pytest.raises(IndexError):
            glider.set_cell(column, row)


def test_the_copy_is_indexed_row_then_column_and_does_not_follow_the_board(glider):
    cells = glider.cells()
    assert cells.dtype == np.uint8 and cells.shape == (12, 16)
    assert {(c, r) for r, c in zip(*np.nonzero(cells))} == set(GLIDER)
    glider.step()
    assert {(c, r) for r, c in zip(*np.nonzero(cells))} == set(GLIDER)
    assert not np.shares_memory(cells, glider.cells())


def test_a_layer_is_written_from_numpy_and_read_back():
    board = orvane.Board(70, 130)
    rng = np.random.default_rng(7)
    pattern = rng.integers(0, 2, size=(130, 70)).astype(bool)
    board.set_cells(pattern)
    assert board.population == pattern.sum()
    assert np.array_equal(board.cells(), pattern.astype(np.uint8))
    assert all(board.get_cell(c, r) == pattern[r, c] for c in range(70) for r in range(0, 130, 7))
    board.set_cells(pattern[::-1], trail=True)
    assert np.array_equal(board.cells(trail=True), pattern[::-1])
    with pytest.raises(ValueError):
        board.set_cells(pattern.T)


@pytest.mark.parametrize("rows", [1, 63, 64, 65, 130])
def test_the_packed_view_holds_each_cell_at_its_documented_bit(rows):
    board = orvane.Board(9, rows)
    board.spray()
    words = board.packed()
    assert words.dtype == np.uint64 and words.shape == (9, (rows + 63) // 64)
    for column in range(9):
        for row in range(rows):
            bit = (int(words[column, row // 64]) >> (row % 64)) & 1
            assert bit == board.get_cell(column, row)
    # The bits past the last row are 0.
    if rows % 64:
        assert not (words[:, -1] >> np.uint64(rows % 64)).any()


def test_the_packed_view_is_the_boards_own_memory(glider):
    words = glider.packed()
    assert np.shares_memory(words, glider.packed())
    glider.step()
    # The step wrote into the same words.
    assert int(words[1, 0]) & (1 << 3) and glider.get_cell(1, 3)
    words[10, 0] |= np.uint64(1 << 5)
    assert glider.get_cell(10, 5)
    assert glider.cells()[5, 10] == 1
    trail = glider.packed(trail=True)
    trail[0, 0] = 1
    assert glider.cells(trail=True)[0, 0] == 1


def test_a_write_through_the_view_is_seen_by_the_next_run():
    board = orvane.Board(8, 8)
    board.set_cell(1, 1)
    board.set_cell(1, 2)
    board.set_cell(1, 3)
    board.run(6)  # a blinker: the board repeats, which the run has seen
    words = board.packed()
    words[:] = 0
    board.run(4)
    assert board.population == 0


def test_a_view_alive_refuses_what_would_move_the_words(glider, tmp_path):
    words = glider.packed()
    with pytest.raises(BufferError):
        glider.resize(20, 20)
    other = orvane.Board(30, 30)
    other.save(str(tmp_path / "other.ov"))
    with pytest.raises(BufferError):
        glider.load(str(tmp_path / "other.ov"))
    assert (glider.columns, glider.rows) == (16, 12)
    # A board file of the same size goes into the same words.
    same = orvane.Board(16, 12)
    same.set_cell(5, 5)
    same.save(str(tmp_path / "same.ov"))
    glider.load(str(tmp_path / "same.ov"))
    assert int(words[5, 0]) == 1 << 5
    del words
    glider.resize(20, 20)
    assert glider.columns == 20


def test_rle_keeps_the_rule_and_a_board_file_warns_that_it_does_not(tmp_path):
    board = orvane.Board(70, 5, rule="23/36")
    board.set_cell(69, 4)
    board.save(str(tmp_path / "b.rle"))
    assert (tmp_path / "b.rle").read_text().startswith("x = 70, y = 5, rule = B36/S23:T70,5\n")
    with pytest.warns(UserWarning, match="B36/S23"):
        board.save(str(tmp_path / "b.ov"))
    again = orvane.Board(70, 5)
    again.load(str(tmp_path / "b.rle"))
    assert again.rule == "B36/S23" and again.get_cell(69, 4)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        orvane.Board(4, 4).save(str(tmp_path / "conway.ov"))


def test_the_view_keeps_its_board_alive():
    words = orvane.Board(8, 8).packed()
    words[0, 0] = 1
    assert int(words[0, 0]) == 1


def test_spray_clear_and_resize():
    board = orvane.Board(40, 30)
    board.spray()
    population = board.population
    assert 0.3 * 1200 < population < 0.7 * 1200
    cells = board.cells()
    board.resize(20, 50)
    assert np.array_equal(board.cells()[:30, :20], cells[:, :20])
    assert not board.cells()[30:].any()
    board.step(3)
    board.clear()
    assert (board.population, board.step_no, board.kind) == (0, 0, "life")


def test_two_boards_are_independent():
    first, second = orvane.Board(50, 50), orvane.Board(50, 50)
    first.spray()
    second.spray()
    # Each draws from its own generator: the same sequence.
    assert np.array_equal(first.cells(), second.cells())
    first.step(10)
    assert first.step_no == 10 and second.step_no == 0
    assert first.state_hash() != second.state_hash()
    second.step(10)
    assert first.state_hash() == second.state_hash()


def test_the_state_hash_follows_every_part_of_the_state(glider):
    seen = {glider.state_hash()}
    glider.packed(trail=True)[4, 0] = 1
    seen.add(glider.state_hash())
    glider.rule = "B36/S23"
    seen.add(glider.state_hash())
    glider.step()
    seen.add(glider.state_hash())
    glider.kind = "gravity"
    seen.add(glider.state_hash())
    assert len(seen) == 5


def test_the_kind_is_selected_as_the_menu_selects_it():
    board = orvane.Board(10, 10)
    board.kind = "potential"
    assert board.kind == "potential"
    with pytest.raises(ValueError):
        board.kind = "hex"
    assert board.kind == "potential"


def test_the_stubs_name_everything_the_module_has_and_help_reads_as_a_manual():
    import ast
    import pathlib
    stubs = ast.parse((pathlib.Path(orvane.__file__).parent / "orvane.pyi").read_text())
    board = next(n for n in stubs.body if isinstance(n, ast.ClassDef) and n.name == "Board")
    stubbed = {n.name for n in board.body if isinstance(n, ast.FunctionDef)} | {
        n.target.id for n in board.body if isinstance(n, ast.AnnAssign)}
    public = {name for name in dir(orvane.Board) if not name.startswith("_")}
    assert public == stubbed - {"__init__"}
    for name in public:
        assert getattr(orvane.Board, name).__doc__, name
    assert "zero-copy" in orvane.Board.packed.__doc__ or "without a copy" in \
        orvane.Board.packed.__doc__


def test_generations_cells_are_states_read_and_written():
    board = orvane.Board(8, 8, rule="/2/3")  # Brian's Brain: live, then dying, then empty
    board.set_cell(2, 2)
    board.set_cell(3, 2)
    board.step(1)
    states = board.cells()
    assert states[2, 2] == 2 and states[2, 3] == 2  # both died: dying now
    assert states[1, 2] == 1 and states[3, 3] == 1  # born of two live neighbours
    before = board.state_hash()
    states[2, 2] = 0
    board.set_cells(states)
    assert board.cells()[2, 2] == 0 and board.state_hash() != before
    states[0, 0] = 3
    with pytest.raises(ValueError, match="0 to 2"):
        board.set_cells(states)
    board.set_cell(3, 2)  # drawing a dying cell makes it live
    assert board.cells()[2, 3] == 1
