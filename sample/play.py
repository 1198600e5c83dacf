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

# The tour takes some 300 frames. The limit ends a client whose scripts have failed.
TOUR_CLOCK = ["--step", "0.04", "--frames", "3000"]



def say(text):
    print(f"==> {text}", file=sys.stderr, flush=True)


def is_made_from(folder, fingerprint):
    stamp = folder / "fingerprint"
    return stamp.exists() and stamp.read_text() == fingerprint


def refresh(packer, release, client):
    art = packing.fingerprint("art/*.py")
    if not is_made_from(release, art):
        say("Drawing the sample's art")
        packing.draw_art(packer, release)
        (release / "fingerprint").write_text(art)
    say("Packing the sample")
    packing.publish(packer, release)

    # No update replaces a cached map block, and a start script that is broken cannot fetch its mended self.
    cached = art + packing.fingerprint("game/scripts/preinit/*")
    if not is_made_from(client, cached):
        shutil.rmtree(client, ignore_errors=True)
        client.mkdir()
        (client / "fingerprint").write_text(cached)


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
    refresh(packer, folder / "release", folder / "client")

    is_tour = "--headless" in options or not (os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"))
    screenshot = Path(value_of("--screenshot", options) or build / "sample.png")
    may_arrive = value_of("--frames", options) is None
    if is_tour:
        options = ["--headless", *TOUR_CLOCK, "--screenshot", screenshot, *options]

    deeds = []

    def report(deed):
        deeds.append(deed)
        say(f"Game server: {deed}")

    with HttpPeer(folder / "release/server") as files, GameServer(report) as game:
        say(f"The file server is at {files.url}, and the game server at {game.address}")
        installed = packing.install(packer, folder / "client", files.url, game.address, tour="short" if is_tour else "")
        say("Playing a short tour without a window" if is_tour else "Click the ground to walk; close the window to stop")
        status = run_client([client, *installed, *options])
    if is_tour and status == 0:
        say(f"The last frame is in {screenshot}")
        if may_arrive and not any("arrives" in deed for deed in deeds):
            say("The tour did not reach its goal")
            return 1
    return status


if __name__ == "__main__":
    try:
        sys.exit(main(Path(sys.argv[1]), sys.argv[2:]))
    except subprocess.CalledProcessError as failure:  # The packer has said why.
        sys.exit(failure.returncode)
