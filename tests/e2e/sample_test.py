"""The sample walks the main road in the real binary."""

import math
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from e2e.client import TIME_LIMIT, Run, binary, run_client, start_client, start_display
from e2e.pictures import read_png
from e2e.sample import SAMPLE, SampleTest
from peers.http_peer import HttpPeer

WIDTH, HEIGHT = 640, 360
PIXELS_PER_UNIT = HEIGHT / 13
GOAL = 22.8, 15.6
QUICKLY = ["--headless", "--size", f"{WIDTH}x{HEIGHT}", "--step", 0.05]


def pixel_at(point, camera):
    return round(WIDTH / 2 + (point[0] - camera[0]) * PIXELS_PER_UNIT), round(HEIGHT / 2 - (point[1] - camera[1]) * PIXELS_PER_UNIT)


class Tour(SampleTest):
    def test_updates_itself_walks_around_the_well_and_fetches_nothing_twice(self):
        screenshot = self.folder / "last.png"
        run = run_client(self.command(*QUICKLY, "--screenshot", screenshot, tour="short"))
        self.game.stop()

        self.assertEqual(run.errors, [])
        # The tour is not installed, so it is the update that runs.
        self.assertIn("/sample/Windows/Lua/luascripts.unz", self.files.take_targets())
        self.assertEqual(run.after("tour: arrived at "), ["22.8, 15.6"])
        self.assertGreater(float(run.after("tour: the way is ")[0].split()[0]), 8.4, "the straight way is 8.3")
        deeds = ["enters meadow", "walks to 22.8, 15.6", "arrives at 22.8, 15.6"]
        self.assertEqual(self.deeds, [f"the player {deed}" for deed in deeds])

        rows = read_png(screenshot)
        sights = {
            "the red roof": (pixel_at((14, 20.4), GOAL), (190, 95, 75)),
            "the blue roof": (pixel_at((20.6, 21), GOAL), (85, 125, 165)),
            "the lake": (pixel_at((28.6, 12.6), GOAL), (63, 159, 196)),
            "the road": (pixel_at((24.6, 15.2), GOAL), (226, 198, 140)),
            "the player's hair": (pixel_at((22.75, 16.85), GOAL), (138, 75, 42)),
            "the button": ((WIDTH - 96, HEIGHT - 25), (226, 185, 94)),
        }
        for sight, ((x, y), color) in sights.items():
            self.assertLess(max(abs(a - b) for a, b in zip(rows[y][x], color)), 35, f"{sight} is {rows[y][x]}")

        stored = {picture.name for picture in self.folder.rglob("maps/meadow/*")}
        self.assertGreater(len(stored), 6)
        self.game = self.enterContext(type(self.game)(self.deeds.append))
        again = run_client(self.command(*QUICKLY, tour="short"))
        self.assertEqual((again.errors, again.lines.count("tour: over")), ([], 1))
        # Blocks out of sight may still have been on their way when the first tour ended.
        targets = [url for url in self.files.take_targets() if not url.startswith("/mapres/") or Path(url).name in stored]
        self.assertEqual(targets, ["/sample/Windows/versions2.xml", "/mapdata/__client_mapdata.md5"])

    def test_a_player_retries_the_update_walks_travels_and_loses_the_server(self):
        port = self.files.server_port
        self.files.__exit__()
        env = start_display(self, WIDTH, HEIGHT)
        client = start_client(self, self.command("--size", f"{WIDTH}x{HEIGHT}", isRendlebaum=1), env)
        # One stream of lines tells what both the client and the server have done.
        self.game.report = lambda deed: Path(f"/proc/{client.pid}/fd/2").write_text(f"{deed}\n")

        def read_until(text):
            log = ""
            for line in client.stderr:
                log += line
                if text in line:
                    return line
            self.fail(f"{text!r} did not come:\n{log}")

        def click(x, y):
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, check=True)

        read_until("offering a retry: The file server does not answer")
        self.enterContext(HttpPeer(self.release / "server", port))
        click(380, 235)
        read_until("Click the ground to walk")
        click(*pixel_at((12.5, 15), camera=(14.5, 15.6)))
        arrival = read_until("the player arrives at ").split(" at ")[1].split(",")
        self.assertLess(math.dist(map(float, arrival), (12.5, 15)), 0.2)
        click(WIDTH - 56, HEIGHT - 25)
        read_until("the player enters highland")
        self.game.stop()
        read_until("The game server is gone")
        client.terminate()
        self.assertEqual((Run(0, client.stderr.read()).errors, client.wait()), ([], 0))


class Launcher(unittest.TestCase):
    def test_plays_the_tour_without_a_display_and_says_where_its_picture_is(self):
        build = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="hollin-sample-")))
        (build / "bin").symlink_to(binary(""))
        env = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        command = [sys.executable, "-B", SAMPLE / "play.py", build, "--size", "160x90"]
        log = subprocess.run(command, env=env, check=True, stderr=subprocess.PIPE, text=True, timeout=2 * TIME_LIMIT).stderr
        self.assertIn("tour: over", log)
        self.assertIn(f"The last frame is in {build}/sample.png", log)
        self.assertEqual(len(read_png(build / "sample.png")), 90)


if __name__ == "__main__":
    unittest.main()
