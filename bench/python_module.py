# SPDX-License-Identifier: GPL-3.0-or-later
# What the Python module costs over the engine: a 1024 x 1024 Life board run 10,000 steps from
# Python against orvane-batch running the same board, and 100,000 single step() calls on a
# 64 x 64 board against one step(100000) call doing the same steps (the difference is the cost of
# a call). The best of a few rounds each.
#
#   PYTHONPATH=build/python python3 bench/python_module.py build/app/orvane-batch
import subprocess
import sys
import time

import orvane

ROUNDS = 5


def best(measure):
    return min(measure() for _ in range(ROUNDS))


def python_run():
    board = orvane.Board(1024, 1024)
    board.spray()
    board.show_every = 10_000
    started = time.perf_counter()
    board.run(10_000)
    return time.perf_counter() - started


def batch_run(batch):
    out = subprocess.run([batch, "--kind", "life", "--size", "1024", "1024", "--spray", "--steps",
                          "10000", "--show-every", "10000", "--time"],
                         capture_output=True, text=True, check=True)
    # "orvane-batch: 10000 steps in 0.189 s: ...": the steps' own time, as Python's is.
    return float(out.stderr.split(" steps in ")[1].split()[0])


def calls(single):
    board = orvane.Board(64, 64, threads=1)
    board.spray()
    started = time.perf_counter()
    if single:
        for _ in range(100_000):
            board.step()
    else:
        board.step(100_000)
    return time.perf_counter() - started


def main(batch):
    python, native = best(python_run), best(lambda: batch_run(batch))
    print(f"1024 x 1024, 10,000 steps: Python {python:.3f} s, orvane-batch {native:.3f} s, "
          f"{(python / native - 1) * 100:+.1f} %")
    loop, one = best(lambda: calls(True)), best(lambda: calls(False))
    print(f"64 x 64, 100,000 steps: step() each {loop:.3f} s, step(100000) {one:.3f} s, "
          f"{(loop - one) / 100_000 * 1e6:.2f} us a call over the step")


if __name__ == "__main__":
    main(sys.argv[1])
