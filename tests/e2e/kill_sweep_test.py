"""Kills the client at each change that an update makes to its cache. Every entry of the version list must then still
be the digest of its file, and the next start must finish the update; or, if the server still offers the old version,
bring the old game back whole."""

import itertools
import unittest
from concurrent.futures import ThreadPoolExecutor

from e2e.client import ClientTest, write_file
from e2e.formats import unwrapped
from e2e.killing import TINY_WINDOW, changes_of_a_run, is_killed_at
from e2e.update_server import MAP_INDEX, MAP_PACK, UpdateServer, false_entries, install_old_game, located, map_data
from e2e.update_server import tree

OLD_MAPS = {"town": b"lanes"}
MAPS = {"town": b"streets", "cave": b"tunnels!"}
WORKERS = 4


class KillSweepTest(ClientTest):
    def setUp(self):
        self.server = self.enterContext(UpdateServer())
        app = self.new_app()
        self.new_files = install_old_game(app, self.server)
        self.old_files = {name: content for name, content in app.shipped.items() if name != "versions2.xml"}
        self.served = [*self.old_files.values(), *self.new_files.values()]
        self.server.publish(self.new_files)
        self.server.publish_maps(MAPS)

    def installed_game(self, server=None):
        app = self.new_app()
        install_old_game(app, server or self.server)
        for name, content in zip([MAP_INDEX, MAP_PACK], map_data(OLD_MAPS)):
            write_file(app.cache / "maps" / name, content)
        return app

    def updated_files(self, app):
        # The install's id is random, and no part of the update.
        return {name: content for name, content in tree(app.cache).items() if not name.startswith("first.txt")}

    def kill_and_restart(self, step, undisturbed):
        app = self.installed_game()
        self.assertTrue(is_killed_at(self, app, step), f"step {step}")
        self.assertEqual(false_entries(app, self.served), [], f"step {step}")
        maps = tree(app.cache / "maps")
        if MAP_INDEX in maps:
            self.assertIn((maps[MAP_INDEX], maps[MAP_PACK]), [map_data(OLD_MAPS), map_data(MAPS)], f"step {step}")
        lines = app.run(*TINY_WINDOW).lines
        for line in ["start script", "second check found 0", "scripts new", "greeting welcome", "map cave tunnels!"]:
            self.assertIn(line, lines, f"step {step}")
        self.assertEqual(self.updated_files(app), undisturbed, f"step {step}")

    def test_every_kill_leaves_each_entry_true_and_every_restart_ends_in_the_undisturbed_files(self):
        app = self.installed_game()
        changes = changes_of_a_run(self, app)
        undisturbed = self.updated_files(app)
        with ThreadPoolExecutor(WORKERS) as pool:
            list(pool.map(self.kill_and_restart, range(1, len(changes) + 1), itertools.repeat(undisturbed)))
        print(f"killed at each of {len(changes)} changes")
        self.assertGreater(len(changes), 2 * len(undisturbed), "every file takes at least a write and a rename")

    def bring_back_the_old_game(self, name, step):
        """Kills the update at `step`, just after `name` took its new bytes, and starts again against the old server."""
        server = self.enterContext(UpdateServer())
        server.publish(self.new_files)
        server.publish_maps(MAPS)
        app = self.installed_game(server)
        self.assertTrue(is_killed_at(self, app, step), name)
        self.assertEqual(located(app, name), unwrapped(self.new_files[name]), name)
        self.assertEqual(false_entries(app, self.served), [], f"after a kill just after {name} was replaced")

        server.publish(self.old_files)
        server.publish_maps(OLD_MAPS)
        lines = app.run(*TINY_WINDOW).lines
        for line in ["second check found 0", "scripts old", "greeting hello", "map town lanes"]:
            self.assertIn(line, lines, name)
        new = [other for other, old in self.old_files.items() if located(app, other) not in (old, unwrapped(old))]
        self.assertEqual(new, [], f"after the old game came back from {name}")
        self.assertEqual(false_entries(app, self.served), [], f"after the old game came back from {name}")

    def test_a_kill_just_after_a_listed_file_is_replaced_leaves_it_to_the_next_check(self):
        changes = changes_of_a_run(self, self.installed_game())
        replaced = [name for name in self.new_files if name in self.old_files]
        # Each kill comes at the change that follows the file's rename.
        steps = [changes.index(("rename", name)) + 2 for name in replaced]
        with ThreadPoolExecutor(len(replaced)) as pool:
            list(pool.map(self.bring_back_the_old_game, replaced, steps))


if __name__ == "__main__":
    unittest.main()
