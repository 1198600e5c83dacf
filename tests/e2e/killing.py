"""Runs a client that the kill switch ends at a given change to the files of its cache."""

import os
import signal
import subprocess
import tempfile
from pathlib import Path

from e2e.client import TIME_LIMIT, binary
from e2e.update_server import tree

TINY_WINDOW = ["--size", "16x9"]  # Of so many runs, drawing would take the most time.


def _run_switched(test, app, step, log=None):
    switch = {
        "LD_PRELOAD": binary("libkill-switch.so"),
        "KILL_FOLDER": str(app.cache),
        "KILL_AT": str(step),
        "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0",
    }
    if log:
        switch["CHANGE_LOG"] = str(log)
    command = app.command(*TINY_WINDOW)
    ended = subprocess.run(command, env=os.environ | switch, capture_output=True, timeout=TIME_LIMIT)
    test.assertIn(ended.returncode, [0, -signal.SIGKILL], ended.stderr[-2000:])
    return ended.returncode != 0


def is_killed_at(test, app, step):
    """Runs the client until it quits, or is killed at its `step`-th change in the cache; says which of the two."""
    return _run_switched(test, app, step)


def changes_of_a_run(test, app):
    """Runs the client to its quit, and gives each change that it made in the cache, in order, as its kind and its path
    in the cache. A kill at the n-th change stops the client short of the n-th of these. It fails when the run made or
    changed a file without a change that the switch saw, since the switch could not kill it there."""
    before = tree(app.cache)
    with tempfile.TemporaryDirectory() as folder:
        log = Path(folder) / "changes"
        test.assertFalse(_run_switched(test, app, 0, log))
        lines = log.read_text().splitlines() if log.exists() else []
    # Two threads may log their changes in the other order than they counted them.
    changes = sorted((line.split(" ", 2) for line in lines), key=lambda change: int(change[0]))
    test.assertEqual([int(number) for number, _, _ in changes], list(range(1, len(changes) + 1)))
    changes = [(kind, os.path.relpath(path, app.cache)) for _, kind, path in changes]
    test.assertEqual(_unseen_changes(before, tree(app.cache), changes), [], "changes that the switch did not see")
    return changes


def _unseen_changes(before, after, changes):
    """The files that a run made or changed, and at which the switch saw no change: it could not kill there."""
    seen = {path for _, path in changes}
    return sorted(name for name, content in after.items() if before.get(name) != content and name not in seen)
