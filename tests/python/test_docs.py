# SPDX-License-Identifier: GPL-3.0-or-later
# docs/python.md as its readers run it: every ```python block as it stands, the blocks in order as
# one script, in a folder holding a copy of examples/; the plot it promises is a PNG.
import pathlib
import re
import shutil
import subprocess
import sys

DOCS = pathlib.Path(__file__).resolve().parents[2] / "docs" / "python.md"


def test_the_tour_runs_as_one_script_and_plots_the_population(tmp_path, examples):
    blocks = re.findall(r"^```python\n(.*?)^```$", DOCS.read_text(), re.S | re.M)
    assert len(blocks) >= 8
    shutil.copytree(examples, tmp_path / "examples")
    (tmp_path / "tour.py").write_text("\n".join(blocks))
    run = subprocess.run([sys.executable, "tour.py"], cwd=tmp_path, capture_output=True,
                         text=True, timeout=600)
    assert run.returncode == 0, run.stderr
    assert "is not a rule of the Game of Life" in run.stdout
    plot = (tmp_path / "population.png").read_bytes()
    assert plot.startswith(b"\x89PNG\r\n\x1a\n") and len(plot) > 10_000
    for written in ("gun.gif", "gun.png", "gun.ov"):
        assert (tmp_path / written).stat().st_size > 0
