"""An hour of the sample, with map changes, reconnects and resets, leaves nothing behind."""

import os
import statistics
import unittest
from pathlib import Path

from e2e.client import run_client
from e2e.sample import SampleTest

TIME_LIMIT = 1200

# By how much a figure may grow in the 40 minutes between two looks. One thing left behind each minute is too much.
TOLERANCES = {
    "memory in KiB": 4096,
    "Lua memory in KiB": 256,
    "Lua references": 0,
    "textures": 2,
    "scene objects": 0,
    "threads": 0,
    "open files": 1,
}


class Soak(SampleTest):
    extra_tours = [Path(__file__).with_name("soak.lua")]

    def test_what_the_client_holds_is_level_after_the_first_minutes(self):
        # The address sanitizer would otherwise hold on to freed memory.
        env = {"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=1"}
        command = self.command("--headless", "--size", "64x36", "--step", 0.25, tour="soak")
        run = run_client(command, env=env, time_limit=TIME_LIMIT)

        self.assertEqual(run.errors, [])
        self.assertGreaterEqual(int(run.after("game time: ")[0]), 3600)
        self.assertEqual(self.deeds.count("the player enters meadow"), 61)
        for name, tolerance in TOLERANCES.items():
            with self.subTest(name):
                minutes = [int(value) for value in run.after(f"census: {name}=")]
                early, late = statistics.median(minutes[10:20]), statistics.median(minutes[50:60])
                print(f"{name}: {early:.0f}, then {late:.0f}")
                self.assertGreater(early, 0)
                self.assertLessEqual(late - early, tolerance, minutes)


if __name__ == "__main__":
    unittest.main()
