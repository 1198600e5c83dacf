"""An hour of the sample, with map changes, reconnects and resets, leaves nothing behind."""

import os
import re
import statistics
import unittest
from pathlib import Path

from e2e.client import Run, binary, start_client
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


def look_at(process):
    status = Path(f"/proc/{process}/status").read_text()
    return {
        "memory in KiB": int(re.search(r"VmRSS:\s*(\d+)", status)[1]),
        "threads": len(os.listdir(f"/proc/{process}/task")),
        "open files": len(os.listdir(f"/proc/{process}/fd")),
    }


class Soak(SampleTest):
    extra_tours = [Path(__file__).with_name("soak.lua")]

    def play(self):
        """Gives the run, and the figures of each minute."""
        # The address sanitizer would otherwise hold on to freed memory.
        sanitizer = os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0:quarantine_size_mb=1"
        env = {**os.environ, "LD_PRELOAD": binary("libtexture-counter.so"), "ASAN_OPTIONS": sanitizer}
        command = self.command("--headless", "--size", "64x36", "--step", 0.25, tour="soak")
        client = start_client(self, command, env, TIME_LIMIT)
        log, figures, minutes = [], {}, []
        for line in client.stderr:
            log.append(line)
            if figure := re.search(r"census: (.+)=(\d+)", line):
                figures[figure[1]] = int(figure[2])
            elif "standing still" in line:
                minutes.append(figures | look_at(client.pid))
                print(file=client.stdin, flush=True)
        return Run(client.wait(), "".join(log)), minutes

    def test_what_the_client_holds_is_level_after_the_first_minutes(self):
        run, minutes = self.play()

        self.assertEqual((run.status, run.errors), (0, []), run.log[-3000:])
        self.assertGreaterEqual(int(run.after("game time: ")[0]), 3600)
        self.assertEqual(self.deeds.count("the player enters meadow"), 61)
        for name, tolerance in TOLERANCES.items():
            with self.subTest(name):
                values = [minute[name] for minute in minutes]
                early, late = statistics.median(values[10:20]), statistics.median(values[50:60])
                print(f"{name}: {early:.0f}, then {late:.0f}")
                self.assertGreater(early, 0)
                self.assertLessEqual(late - early, tolerance, values)


if __name__ == "__main__":
    unittest.main()
