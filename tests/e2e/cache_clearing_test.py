"""Kills the client at each change to the disk while the scripts clear the cache. No list may outlive a file that it
vouches for, and the next clearing must leave the cache as a clearing without a kill does."""

import itertools
import unittest

from e2e.client import ClientTest, write_file
from e2e.killing import TINY_WINDOW, is_killed_at
from e2e.update_server import tree

# Each list beside the files that it vouches for, as the patches, the optional resources and the icon atlases keep them.
LISTS = {
    "versions2.xml": ["ui/panel.unz", "patches/res/7.unz", "icons/1001.png", "optionalres/A.bytes"],
    "patches/patches.txt": ["patches/res/7.unz", "patches/res/b.unz"],
    "icons/__md5.txt": ["icons/1001.png", "icons/1002.png"],
    "optionalres/__md5.txt": ["optionalres/A.bytes", "optionalres/z.bytes"],
}
KEPT = {"user.data": b"settings"}


class CacheClearingTest(ClientTest):
    def filled_cache(self, call):
        app = self.new_app()
        app.entry(f"{call}; quit()")
        for name in itertools.chain(LISTS, *LISTS.values()):
            write_file(app.cache / name, name.encode())
        for name, content in KEPT.items():
            write_file(app.cache / name, content)
        return app

    @staticmethod
    def cached_files(app):
        # The install's id is random, and no part of the clearing.
        return {name: content for name, content in tree(app.cache).items() if not name.startswith("first.txt")}

    def sweep(self, call, subject):
        app = self.filled_cache(call)
        app.run(*TINY_WINDOW)
        undisturbed = self.cached_files(app)
        for step in itertools.count(1):
            app = self.filled_cache(call)
            if not is_killed_at(self, app, step):
                return step
            files = self.cached_files(app)
            for vouching, vouched in LISTS.items():
                if vouching in files and vouching.startswith(subject):
                    missing = [name for name in vouched if name not in files]
                    self.assertEqual(missing, [], f"{vouching} outlives them at step {step}")
            app.run(*TINY_WINDOW)
            self.assertEqual(self.cached_files(app), undisturbed, f"step {step}")

    def test_a_kill_while_the_whole_cache_goes_leaves_no_list_without_its_files(self):
        self.assertGreater(self.sweep("LuaHelper.deleteCache()", ""), len(LISTS))

    def test_a_kill_while_one_folder_is_emptied_leaves_no_list_without_its_files(self):
        for folder in ["patches", "icons", "optionalres"]:
            self.assertGreater(self.sweep(f'LuaHelper.clearDir("{folder}")', folder), 2, folder)


if __name__ == "__main__":
    unittest.main()
