"""The parts of sample_bench.cpp that need the sample's own tools.

    sample_bench.py roles FOLDER         draws the traveller into the folder
    sample_bench.py memory BIN_FOLDER    prints by how many MiB the tour's peak memory exceeds an empty client's
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path += [str(ROOT / "sample"), str(ROOT / "tests")]

import packing
from art import figures
from e2e.client import Application, binary
from game_server import GameServer
from peers.http_peer import HttpPeer


def peak_mebibytes(command):
    options = ["--headless", "--size", "1280x720", "--step", "0.04"]
    client = subprocess.Popen([*command, *options], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(client.pid, 0)
    if status != 0:
        sys.exit("the client failed")
    return usage.ru_maxrss / 1024


def memory_above_empty_client(folder):
    empty = Application(folder / "empty")
    empty.entry("frames(100); quit()")
    packing.draw_art(binary("hollin-pack"), folder / "release")
    packing.publish(binary("hollin-pack"), folder / "release")
    deeds = []
    with HttpPeer(folder / "release/server") as files, GameServer(deeds.append) as game:
        installed = packing.install(binary("hollin-pack"), folder / "client", files.url, game.address, tour="short")
        peak = peak_mebibytes([binary("hollin"), *installed])
    if not any("arrives" in deed for deed in deeds):
        sys.exit("the tour did not arrive")
    return peak - peak_mebibytes(empty.command())


if __name__ == "__main__":
    task, path = sys.argv[1:]
    if task == "roles":
        figures.write("traveller", Path(path))
    else:
        os.environ["HOLLIN_BIN"] = path
        with tempfile.TemporaryDirectory() as scratch:
            print(round(memory_above_empty_client(Path(scratch)), 1), end="")
