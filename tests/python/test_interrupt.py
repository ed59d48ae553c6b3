# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+C and threads: a long step runs without the interpreter's lock, so another thread runs
# meanwhile, and SIGINT gives it up within moments, the board left as it was before the step.
import signal
import subprocess
import sys
import textwrap
import time

import pytest

import orvane

# A potential field of bodies apart from each other with a tiny G: one step runs its whole budget
# of sub-steps, many seconds.
LATTICE = ("board.set_bodies(column=[c for c in range(0, 40, 2) for r in range(0, 40, 2)], "
           "row=[r for c in range(0, 40, 2) for r in range(0, 40, 2)], G=1e-9)")
CHILD = textwrap.dedent("""
    import sys, threading, time
    import orvane

    board = orvane.Board(40, 40, kind="potential", threads=1)
    {prepare}
    before = board.state_hash()
    cells = board.cells()
    ticks = 0
    def tick():
        global ticks
        while True:
            ticks += 1
            time.sleep(0.001)
    threading.Thread(target=tick, daemon=True).start()
    print("stepping", flush=True)
    started = time.monotonic()
    try:
        {call}
        print("finished")
    except KeyboardInterrupt:
        print("interrupted", time.monotonic() - started, ticks, before == board.state_hash(),
              board.step_no, (cells == board.cells()).all())
""")


def interrupt_child(prepare, call):
    child = subprocess.Popen([sys.executable, "-c", CHILD.format(prepare=prepare, call=call)],
                             stdout=subprocess.PIPE, text=True)
    assert child.stdout.readline() == "stepping\n"
    time.sleep(1.0)
    sent = time.monotonic()
    child.send_signal(signal.SIGINT)
    out, _ = child.communicate(timeout=120)
    return out.split(), time.monotonic() - sent


@pytest.mark.parametrize("call", ["board.step()", "board.step(5)", "board.run(5)"])
def test_ctrl_c_gives_a_long_step_up_and_leaves_the_board_as_before_it(call):
    words, waited = interrupt_child(LATTICE, call)
    assert words[0] == "interrupted", words
    # Within moments, on a busy machine too, of a step that takes many times as long.
    assert waited < 5
    # The other thread ran while the step did.
    assert int(words[2]) > 100
    assert words[3:] == ["True", "0", "True"]


def test_a_set_up_finished_before_ctrl_c_keeps_its_bodies_and_the_cells():
    words, waited = interrupt_child("board.spray()\nboard.set_up(G='1e-9')", "board.step()")
    assert words[0] == "interrupted" and waited < 5
    # The bodies made stay, as the window keeps a set-up whose answers were given; the step and
    # the cells are as before it.
    assert words[3:] == ["False", "0", "True"]


def test_a_long_life_run_stops_between_steps_and_keeps_the_steps_done():
    words, waited = interrupt_child("board.kind = 'life'\nboard.resize(512, 512)\n"
                                    "board.spray()", "board.run(10**8)")
    assert words[0] == "interrupted" and waited < 5
    assert 0 < int(words[4]) < 10**8


def test_ctrl_c_between_steps_is_the_interpreters_and_a_scripts_own_handler_is_kept():
    board = orvane.Board(8, 8)
    board.step()
    assert signal.getsignal(signal.SIGINT) is signal.default_int_handler
    with pytest.raises(KeyboardInterrupt):
        signal.raise_signal(signal.SIGINT)
    heard = []
    previous = signal.signal(signal.SIGINT, lambda *_: heard.append("own"))
    try:
        signal.raise_signal(signal.SIGINT)
        board.step()
        signal.raise_signal(signal.SIGINT)
        assert heard == ["own", "own"]
    finally:
        signal.signal(signal.SIGINT, previous)


def test_a_step_on_another_thread_is_cancelled_and_keeps_its_board_to_itself():
    import threading
    board = orvane.Board(40, 40, kind="potential", threads=1)
    exec(LATTICE)
    before = board.state_hash()
    outcome = []

    def step():
        try:
            board.step()
            outcome.append("finished")
        except orvane.Error as error:
            outcome.append(error.key)

    stepping = threading.Thread(target=step)
    stepping.start()
    time.sleep(0.5)
    # The main thread runs meanwhile; the busy board refuses it, another board serves it.
    with pytest.raises(RuntimeError, match="stepping on another thread"):
        board.population
    other = orvane.Board(16, 16)
    other.spray()
    assert other.step(20).step_no == 20
    board.cancel()
    stepping.join(timeout=30)
    assert outcome == ["error.step_cancelled"]
    assert board.state_hash() == before
