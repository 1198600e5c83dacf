"""play.py BUILD_FOLDER [option of hollin]...: packs the sample, starts its servers, and opens the client on it."""

import os
import shutil
import signal
import subprocess
import sys
from pathlib import Path

# The servers are built on the peers of the tests.
sys.path.append(str(Path(__file__).resolve().parent.parent / "tests"))

import packing
from game_server import GameServer
from peers.http_peer import HttpPeer


def say(text):
    print(f"==> {text}", file=sys.stderr, flush=True)


def refresh_release(packer, folder):
    stamp, wanted = folder / "fingerprint", packing.fingerprint(packer)
    if not stamp.exists() or stamp.read_text() != wanted:
        say("Drawing and packing the sample")
        stamp.unlink(missing_ok=True)
        packing.pack_release(packer, folder / "release")
        # The client never asks again for a map block that it has, and these may have been redrawn.
        shutil.rmtree(folder / "client/Cache/maps", ignore_errors=True)
        stamp.write_text(wanted)


def value_of(name, options):
    """Of the last such option, or None."""
    words = [word for option in options for word in option.split("=", 1)]
    return next((value for word, value in reversed(list(zip(words, words[1:]))) if word == name), None)


def run_client(command):
    """Gives its exit status. A request to stop is passed on, so that the client quits before its servers do."""
    with subprocess.Popen(command) as client:
        signal.signal(signal.SIGTERM, lambda *_: client.terminate())
        signal.signal(signal.SIGINT, signal.SIG_IGN)  # The terminal sends this one to both.
    return client.returncode if client.returncode >= 0 else 128 - client.returncode


def main(build, options):
    client, packer, folder = build / "bin/hollin", build / "bin/hollin-pack", build / "sample"
    if "--help" in options or "-h" in options:
        return run_client([client, "--help"])
    refresh_release(packer, folder)

    is_tour = "--headless" in options or not (os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"))
    screenshot = Path(value_of("--screenshot", options) or build / "sample.png")
    if is_tour:
        options = ["--headless", "--step", "0.04", "--screenshot", screenshot, *options]

    with HttpPeer(folder / "release/server") as files, GameServer(lambda line: say(f"Game server: {line}")) as game:
        say(f"The file server is at {files.url}, and the game server at {game.address}")
        installed = packing.install(packer, folder / "client", files.url, game.address, tour="short" if is_tour else "")
        say("Playing a short tour without a window" if is_tour else "Click the ground to walk; close the window to stop")
        status = run_client([client, *installed, *options])
    if is_tour and status == 0:
        say(f"The last frame is in {screenshot}")
    return status


if __name__ == "__main__":
    try:
        sys.exit(main(Path(sys.argv[1]), sys.argv[2:]))
    except subprocess.CalledProcessError as failure:  # The packer has said why.
        sys.exit(failure.returncode)
