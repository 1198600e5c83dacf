"""Kills the client at each change that an update makes to the disk. It must start again and finish that update."""

import itertools
import unittest
from concurrent.futures import ThreadPoolExecutor

from e2e.client import ClientTest, write_file
from e2e.killing import TINY_WINDOW, is_killed_at
from e2e.update_server import MAP_INDEX, MAP_PACK, UpdateServer, install_old_game, map_data, tree

OLD_MAPS = map_data({"town": b"lanes"})
MAPS = {"town": b"streets", "cave": b"tunnels!"}
WORKERS = 4


class KillSweepTest(ClientTest):
    def setUp(self):
        self.server = self.enterContext(UpdateServer())
        self.server.publish(install_old_game(self.new_app(), self.server))
        self.server.publish_maps(MAPS)

    def installed_game(self):
        app = self.new_app()
        install_old_game(app, self.server)
        for name, content in zip([MAP_INDEX, MAP_PACK], OLD_MAPS):
            write_file(app.cache / "maps" / name, content)
        return app

    def sweep(self, first_step, undisturbed):
        """Tries its share of the steps, and gives the first that lies beyond the update's end."""
        for step in itertools.count(first_step, WORKERS):
            app = self.installed_game()
            if not is_killed_at(self, app, step):
                return step
            maps = tree(app.cache / "maps")
            if MAP_INDEX in maps:
                self.assertIn((maps[MAP_INDEX], maps[MAP_PACK]), [OLD_MAPS, map_data(MAPS)], f"step {step}")
            lines = app.run(*TINY_WINDOW).lines
            for line in ["start script", "second check found 0", "scripts new", "greeting welcome", "map cave tunnels!"]:
                self.assertIn(line, lines, f"step {step}")
            self.assertEqual(self.updated_files(app), undisturbed, f"step {step}")

    def updated_files(self, app):
        # The install's id is random, and no part of the update.
        return {name: content for name, content in tree(app.cache).items() if not name.startswith("first.txt")}

    def test_every_restart_reaches_the_start_script_and_ends_in_the_undisturbed_files(self):
        app = self.installed_game()
        app.run()
        undisturbed = self.updated_files(app)
        with ThreadPoolExecutor(WORKERS) as pool:
            steps = min(pool.map(self.sweep, range(1, WORKERS + 1), itertools.repeat(undisturbed))) - 1
        print(f"killed at each of {steps} steps")
        self.assertGreater(steps, 2 * len(undisturbed), "every file takes at least a write and a rename")


if __name__ == "__main__":
    unittest.main()
