# SPDX-License-Identifier: GPL-3.0-or-later
# What the module's tests share: the batch runner and the examples of the build that ctest runs
# them from (ORVANE_BATCH, ORVANE_EXAMPLES), and a board with a glider.
import os
import pathlib

import pytest

import orvane


@pytest.fixture
def batch():
    return os.environ["ORVANE_BATCH"]


@pytest.fixture
def examples():
    return pathlib.Path(os.environ["ORVANE_EXAMPLES"])


GLIDER = [(1, 0), (2, 1), (0, 2), (1, 2), (2, 2)]


@pytest.fixture
def glider():
    board = orvane.Board(16, 12)
    for column, row in GLIDER:
        board.set_cell(column, row)
    return board
