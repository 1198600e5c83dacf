"""Runs a client that the kill switch ends at a given change to the files of its cache."""

import os
import signal
import subprocess

from e2e.client import TIME_LIMIT, binary

TINY_WINDOW = ["--size", "16x9"]  # Of so many runs, drawing would take the most time.


def is_killed_at(test, app, step):
    """Runs the client until it quits, or is killed at its `step`-th change in the cache; says which of the two."""
    switch = {
        "LD_PRELOAD": binary("libkill-switch.so"),
        "KILL_FOLDER": str(app.cache),
        "KILL_AT": str(step),
        "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0",
    }
    command = app.command(*TINY_WINDOW)
    ended = subprocess.run(command, env=os.environ | switch, capture_output=True, timeout=TIME_LIMIT)
    test.assertIn(ended.returncode, [0, -signal.SIGKILL], ended.stderr[-2000:])
    return ended.returncode != 0
