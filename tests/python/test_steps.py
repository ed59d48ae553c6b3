# SPDX-License-Identifier: GPL-3.0-or-later
# Steps and runs from Python against orvane-batch for the same board and steps: the status texts
# each shown step prints (through the reports of run()), and the files written, byte for byte.
import subprocess

import numpy as np
import pytest

import orvane


def batch_run(batch, tmp_path, *options):
    out = subprocess.run([batch, "--sep", ".", *options], cwd=tmp_path, capture_output=True,
                         text=True, check=True)
    return out.stdout.splitlines()


def python_lines(result):
    return ["\t".join(panels) for panels in result["status"]]


def test_a_step_reports_what_it_did(glider):
    report = glider.step()
    assert isinstance(report, orvane.StepReport)
    assert (report.step_no, report.population, report.births, report.deaths) == (1, 5, 2, 2)
    assert report.shown and report.passed_over == 0 and report.clusters == 0
    last = glider.step(3)
    assert last.step_no == 4 and glider.step_no == 4
    with pytest.raises(ValueError):
        glider.step(0)


def test_show_every_decides_which_steps_show(glider):
    glider.show_every = 3
    assert [glider.step().shown for _ in range(6)] == [False, False, True, False, False, True]
    glider.show_every = "0"
    assert not glider.step().shown


def test_status_texts_in_both_languages(glider):
    glider.step()
    assert glider.status()[:2] == ("Step: 1", "Population: 5")
    assert glider.status("ru")[0] == "Шаг: 1"
    with pytest.raises(ValueError):
        glider.status("de")


def test_a_run_passes_over_repeats_as_the_batch_runner_does():
    board = orvane.Board(10, 10)
    for row in (1, 2, 3):
        board.set_cell(4, row)
    board.show_every = 1000
    result = board.run(10_000)
    assert result["computed"] + result["passed_over"] == 10_000
    assert result["passed_over"] > 9_000
    assert [r.step_no for r in result["shown"]] == list(range(1000, 10_001, 1000))
    # The blinker's phase after an even number of steps is the one it started in.
    assert board.get_cell(4, 1) and board.step_no == 10_000
    stepped = orvane.Board(10, 10)
    for row in (1, 2, 3):
        stepped.set_cell(4, row)
    stepped.step(10_000)
    assert np.array_equal(stepped.cells(), board.cells())


@pytest.mark.parametrize("kind, size, steps, every, extra", [
    ("life", (64, 48), 120, 10, []),
    ("life", (50, 70), 60, 7, ["--vacuum"]),
    ("gravity", (33, 65), 80, 9, []),
])
def test_life_and_gravity_print_and_write_what_the_batch_runner_does(
        batch, tmp_path, kind, size, steps, every, extra):
    expected = batch_run(batch, tmp_path, "--kind", kind, "--size", *map(str, size), "--spray",
                         "--steps", str(steps), "--show-every", str(every), "--output",
                         "batch.ov", "--png", "batch.png", "--gif", "batch.gif", "--cell", "3",
                         *extra)
    board = orvane.Board(*size, kind=kind)
    board.spray()
    board.show_every = every
    board.vacuum = "--vacuum" in extra
    board.start_animation(cell=3)
    result = board.run(steps, language="ru")
    board.save(str(tmp_path / "python.ov"))
    board.save_picture(str(tmp_path / "python.png"), cell=3)
    board.finish_animation(str(tmp_path / "python.gif"))
    assert python_lines(result) == expected
    assert len(expected) == steps // every
    for ending in ("ov", "png", "gif"):
        assert (tmp_path / f"python.{ending}").read_bytes() == \
            (tmp_path / f"batch.{ending}").read_bytes(), ending


def test_the_potential_field_prints_and_writes_what_the_batch_runner_does(
        batch, tmp_path, examples):
    answers = ["--G", "0.5", "--mass", "2", "--vx", "0.01", "--vy", "-0.02", "--name", "тело",
               "--color", "255"]
    board_file = str(examples / "clusters.ov")
    expected = batch_run(batch, tmp_path, "--kind", "potential", "--steps", "12", "--show-every",
                         "3", "--output", "batch.ov", "--png", "batch.png", *answers, board_file)
    board = orvane.Board.open(board_file, kind="potential")
    board.set_up(G=0.5, mass=2, vx=0.01, vy=-0.02, name="тело", color=255)
    board.show_every = 3
    result = board.run(12, language="ru")
    board.save(str(tmp_path / "python.ov"))
    board.save_picture(str(tmp_path / "python.png"))
    assert python_lines(result) == expected
    for ending in ("ov", "png"):
        assert (tmp_path / f"python.{ending}").read_bytes() == \
            (tmp_path / f"batch.{ending}").read_bytes(), ending


def test_a_freshly_sprayed_potential_field_runs_as_the_batch_runner_runs_it(batch, tmp_path):
    expected = batch_run(batch, tmp_path, "--kind", "potential", "--size", "12", "10", "--spray",
                         "--steps", "5", "--G", "1e-3")
    board = orvane.Board(12, 10, kind="potential")
    board.spray()
    board.set_up(G="1e-3")
    assert python_lines(board.run(5, language="ru")) == expected


@pytest.mark.parametrize("call, error, says", [
    (lambda b, d: b.load(str(d / "missing.ov")), orvane.Error, "missing.ov"),
    (lambda b, d: orvane.Board.open(str(d / "missing.rle")), orvane.Error, "missing.rle"),
    (lambda b, d: b.save(str(d / "board.lif")), ValueError, ".ov"),
    (lambda b, d: b.save(str(d / "no" / "such" / "board.ov")), orvane.Error, "board.ov"),
    (lambda b, d: b.save_picture(str(d / "board.bmp")), ValueError, ".png"),
    (lambda b, d: b.save_picture(str(d / "board.png"), cell=0), ValueError, "1 to 4096"),
    (lambda b, d: b.finish_animation(str(d / "board.gif")), RuntimeError, "no animation"),
    (lambda b, d: b.start_animation(delay_ms=-1), ValueError, "delay_ms"),
    (lambda b, d: b.run(-1), ValueError, "negative"),
    (lambda b, d: b.run(1, language="de"), ValueError, "language"),
])
def test_files_pictures_and_runs_refuse_what_they_cannot_do(glider, tmp_path, call, error, says):
    before = glider.state_hash()
    with pytest.raises(error, match=".*") as caught:
        call(glider, tmp_path)
    assert says in str(caught.value)
    assert glider.state_hash() == before


def test_a_load_reads_each_format_the_program_reads(examples, tmp_path):
    (tmp_path / "block.cells").write_text("!Name: block\nOO\nOO\n")
    (tmp_path / "tub.lif").write_text("#Life 1.05\n#P 0 0\n.*.\n*.*\n.*.\n")
    (tmp_path / "tub").write_text("#Life 1.05\n#P 0 0\n.*.\n*.*\n.*.\n")
    for path, population in [(examples / "glider.rle", 5), (examples / "clusters.ov", None),
                             (tmp_path / "block.cells", 4), (tmp_path / "tub.lif", 4),
                             (tmp_path / "tub", 4)]:
        board = orvane.Board.open(str(path))
        assert board.population == (population or board.population) > 0, path
    board = orvane.Board(90, 90)
    assert board.load(str(examples / "acorn.rle")) == ""
    assert board.population == 7
