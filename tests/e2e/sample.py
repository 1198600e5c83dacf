"""The sample, packed and served as `./run` does it."""

import sys
import tempfile
import unittest
from pathlib import Path

from e2e.client import Application, binary
from peers.http_peer import HttpPeer

SAMPLE = Path(__file__).resolve().parents[2] / "sample"
sys.path.append(str(SAMPLE))

import packing
from game_server import GameServer

# Coarse maps are quick to draw and to pack.
BLOCK_PIXELS = 66


class SampleTest(unittest.TestCase):
    """Gives each test the servers `files` and `game`, and in `deeds` what the game server saw."""

    extra_tours = []

    @classmethod
    def setUpClass(cls):
        cls.release = Path(cls.enterClassContext(tempfile.TemporaryDirectory(prefix="hollin-sample-")))
        packing.draw_art(binary("hollin-pack"), cls.release, BLOCK_PIXELS)
        packing.publish(binary("hollin-pack"), cls.release, cls.extra_tours)

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="hollin-sample-")))
        self.deeds = []
        self.files = self.enterContext(HttpPeer(self.release / "server"))
        self.game = self.enterContext(GameServer(self.deeds.append))
        self.report_host = Application(self.folder).report_host

    def command(self, *options, **settings):
        installed = packing.install(binary("hollin-pack"), self.folder, self.files.url, self.game.address, **settings)
        return [binary("hollin"), *installed, "--report-host", self.report_host, *map(str, options)]
