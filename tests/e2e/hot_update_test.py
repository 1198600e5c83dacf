"""The scripts update the real client from a loopback server: what it stores, and how each failure ends."""

import shutil
import unittest

from e2e import formats
from e2e.client import ClientTest, write_file
from e2e.update_server import ENTRY, MAP_FILES, MAP_INDEX, MAP_PACK, PACKAGE, UpdateServer
from e2e.update_server import false_entries, install_old_game, map_data, md5, server_list, tree
from peers.http_peer import Answer

MAPS = {"town": b"streets", "cave": b"tunnels!"}
MISSING = Answer(b"", 404)
LIST = "game/pc/versions2.xml"
BUNDLE = "UI/Text.unz"

# Without a guard, each frame ends in the error. With one, the first error clears the cache and quits.
FAILING_START_SCRIPT = """
local function step() error("the start script is broken") end
function UI_GameStart_Update()
    local ok = %s
    if not ok then
        LuaHelper.deleteCache()
        QuarlEngine.Application.Quit()
    end
end
"""
START_FAILURE = "preinit/UI_GameStart.lua:2: the start script is broken"


class HotUpdateTest(ClientTest):
    def start_over(self, platform="windows"):
        self.app = self.new_app(platform)
        self.server = self.enterContext(UpdateServer())
        self.files = install_old_game(self.app, self.server)
        self.server.publish(self.files)
        self.server.publish_maps(MAPS)

    def bases_asked_for(self, name):
        return [target.split("/")[1] for target in self.server.take_targets() if target.endswith("/" + name)]

    def assert_nothing_outside_the_cache(self):
        self.assertEqual({path.name for path in self.app.folder.iterdir()}, {"app", "user", "Cache", "logList"})

    def test_new_bundles_scripts_and_maps_arrive_and_a_second_check_finds_nothing(self):
        for platform in ["windows", "android"]:
            with self.subTest(platform):
                self.start_over(platform)
                lines = self.app.run().lines
                expected = ["check found 6", "download: 1", "apply: 1", "second check found 0", "scripts new"]
                expected += ["greeting welcome", "map town streets", "map cave tunnels!"]
                self.assertEqual([line for line in lines if line in expected], expected)

                cache = tree(self.app.cache)
                self.assertEqual(cache["luaversion"].decode(), md5(self.files[PACKAGE]))
                self.assertEqual([name for name in cache if "/only/" in name], ["LuaScripts/only/new.lua"])
                self.assertEqual(cache["__map/deep/cave.map"], b"cave")
                self.assertEqual((cache["maps/" + MAP_INDEX], cache["maps/" + MAP_PACK]), map_data(MAPS))
                # Each entry is written anew after its file, so the list names them in the order in which they came.
                self.assertEqual(cache["versions2.xml"], formats.local_version_list(self.files))

                self.server.take_requests()
                self.assertIn("map cave tunnels!", self.app.run().lines)
                self.assertEqual(self.server.take_targets(), ["/one/" + name for name in [LIST, MAP_INDEX, LIST]])

    def test_a_fault_on_the_primary_is_made_good_and_one_on_both_is_reported(self):
        damaged = b"ZEKLZ\0\0\0\x10 no stream"
        cases = [
            ("list missing", LIST, MISSING, "check: -2", "no list: HTTP/1.1 404 Not Found / URL/two/" + LIST),
            ("list cut", LIST, Answer(b"x" * 64, fault="cut"), "check: -2", "no list: "),
            ("list malformed", LIST, b"\0\0\0\0\0\0\0\2\0\1a", "check: -2", "no list: count=2"),
            ("list not unpackable", LIST, damaged, "check: -2", "no list: cannot unpack"),
            ("list leads outside", LIST, server_list({"a": b"", "../x": b""}), "check: -2", "no list: unsafe name"),
            ("file missing", BUNDLE, MISSING, "download: -2", "no file {0}: " + BUNDLE),
            ("file cut", BUNDLE, Answer(b"x" * 64, fault="cut"), "download: -2", "no file {0}: " + BUNDLE),
            ("wrong MD5", BUNDLE, b"x", "download: -3", f"wrong URL/two/game/pc/{BUNDLE},-3, MD5={md5(b'x')}/"),
        ]
        for title, name, fault, outcome, message in cases:
            path = name if name == LIST else "game/pc/" + name
            with self.subTest(title, on="primary"):
                self.start_over()
                self.server.put(path, fault, self.files.get(name) or server_list(self.files), bases=["one"])
                self.assertIn("second check found 0", self.app.run().lines)
                self.assertEqual(self.bases_asked_for(name)[:2], ["one", "two"])
            with self.subTest(title, on="both"):
                self.start_over()
                self.server.put(path, fault)
                run = self.app.run()
                self.assertIn(outcome, run.lines)
                self.assertTrue(run.after("message: " + message.replace("URL", self.server.url)), run.after("message"))
                self.assertIn("greeting hello", run.lines)
                asked = ["/one/" + path, "/two/" + path]
                self.assertEqual(self.server.take_targets(), asked if name == LIST else ["/one/" + LIST, *asked, "/one/" + LIST])
                self.assert_nothing_outside_the_cache()

    def test_a_file_far_larger_than_its_listed_size_or_missing_behind_an_endless_page_is_refused_as_it_arrives(self):
        flood = b"x" * 65536
        declared = Answer(flood, headers={"Content-Length": 64 << 20}, fault="flood")
        for title, answer, refusal in [
            ("declared", declared, f"The answer declares {64 << 20} bytes, more than the {{}} expected"),
            ("undeclared", Answer(flood, fault="flood"), "The answer grew past the {} bytes expected"),
            ("missing", Answer(flood, 404, fault="flood"), "download fail URL/two/game/pc/" + BUNDLE + " -2 errMsgHTTP/1.1 404 Not Found"),
        ]:
            with self.subTest(title):
                self.start_over()
                self.server.put("game/pc/" + BUNDLE, answer)
                run = self.app.run()
                self.assertIn("download: -2", run.lines)
                self.assertEqual(run.after("message: "), ["no file {0}: " + BUNDLE])
                listed = len(self.files[BUNDLE])
                refusal = refusal.replace("URL", self.server.url)
                self.assertIn(refusal.format(listed + max(1 << 20, listed // 8)), run.log)
                self.assertIn("greeting hello", run.lines)
                self.assertLess(self.server.flooded, 16 << 20)

                self.server.publish(self.files)
                self.assertIn("greeting welcome", self.app.run().lines)

    def test_without_a_secondary_the_list_is_asked_for_twice_and_a_file_once(self):
        for name, path, bases in [(LIST, LIST, ["one", "one"]), (BUNDLE, "game/pc/" + BUNDLE, ["one"])]:
            with self.subTest(name):
                self.start_over()
                self.app.config["url2"] = ""
                self.server.put(path, MISSING)
                self.app.run()
                self.assertEqual(self.bases_asked_for(name), bases)

    def test_a_file_with_its_listed_md5_that_cannot_serve_replaces_nothing(self):
        escaping = formats.package_file({"good.lua": b"", "../../escaped.lua": b""})
        cases = [
            (BUNDLE, b"ZEKLZ\0\0\0\x10 no stream"),
            ("depends.xml", b"\0\0\0\0\0\0\0\7"),
            (PACKAGE, b"\0\4cut"),
            (PACKAGE, escaping),
            (MAP_FILES, escaping),
        ]
        for name, content in cases:
            with self.subTest(name, content=content):
                self.start_over()
                self.server.publish({name: content})
                run = self.app.run()
                for line in ["download: -2", "scripts old", "greeting hello"]:
                    self.assertIn(line, run.lines)
                self.assertEqual(run.after("second check found "), run.after("check found "))
                self.assertFalse((self.app.cache / name).exists())
                self.assert_nothing_outside_the_cache()

    def test_a_failed_write_ends_the_run_and_the_next_update_makes_it_good(self):
        # Each obstacle is a file where a folder is needed, or the other way round.
        cases = [
            ("UI", "no file URL/two/game/pc/UI/Text.unz: _2", True),
            ("versions2.xml.new~/x", "unsaved URL/two/game/pc/UI/Text.unz ", False),
            ("luaversion.new~/x", "unsaved URL/two/game/pc/" + PACKAGE, False),
        ]
        for obstacle, message, cleans_up in cases:
            with self.subTest(obstacle):
                self.start_over()
                write_file(self.app.cache / obstacle, "")
                run = self.app.run()
                self.assertIn("download: -2", run.lines)
                self.assertTrue(run.after("message: " + message.replace("URL", self.server.url)), run.after("message"))
                self.assertEqual(tree(self.app.cache).get("pending_changes"), bytes(4) if cleans_up else None)
                self.assertEqual(false_entries(self.app, [*self.app.shipped.values(), *self.files.values()]), [])

                (self.app.cache / obstacle).unlink()
                if "/" in obstacle:
                    (self.app.cache / obstacle).parent.rmdir()
                lines = self.app.run().lines
                self.assertNotIn("check found 0", lines)
                for line in ["second check found 0", "scripts new", "greeting welcome"]:
                    self.assertIn(line, lines)

    def test_a_check_without_its_first_text_leaves_the_status_as_the_last_run_left_it(self):
        self.app.script("preinit/UI_GameStart.lua", """
            local U = AssetBundleUpdator
            local function show(step)
                print("status " .. step .. " " .. U.updateStatus .. " [" .. U.updateErrorMessage .. "]")
            end
            show("before")
            U.CheckUpdateAsync2("http://127.0.0.1:9/", "", "game", "pc")
            show("check")
            U.DoDownloadAsync()
            show("download")
            U.CheckUpdateAsync2("http://127.0.0.1:9/", "", "game", "pc")
            show("another check")
            QuarlEngine.Application.Quit()
        """)
        run = self.app.run()
        self.assertEqual(run.after("status "), ["before -1 []", "check -1 []", "download -2 []", "another check -2 []"])
        self.assertEqual(run.errors.count('KeyError: key not found "UPDATE_FAIL"'), 2)

    def test_a_start_script_that_fails_in_every_frame_is_mended_only_by_clearing_the_cache(self):
        def clear_scripts():
            shutil.rmtree(self.app.cache / "LuaScripts")
            (self.app.cache / "luaversion").unlink()

        def clear_cache():
            shutil.rmtree(self.app.cache)

        unguarded = [("nothing", lambda: None, False), ("scripts", clear_scripts, False), ("cache", clear_cache, True)]
        for guarded, clearings in [(False, unguarded), (True, [("nothing", lambda: None, True)])]:
            self.start_over()
            self.app.entry(ENTRY % "broken")
            self.app.script("preinit/UI_GameStart.lua", FAILING_START_SCRIPT % ("pcall(step)" if guarded else "step()"))
            self.server.publish(self.files | {PACKAGE: formats.lzma_container(formats.package_file(self.app.chunks))})
            self.assertIn("scripts broken", self.app.run().lines)
            self.server.publish(self.files)
            for cleared, clear, mends in clearings:
                with self.subTest(guarded=guarded, cleared=cleared):
                    clear()
                    self.assertEqual(START_FAILURE in self.app.run("--frames", 300).log, not guarded and not mends)
                    self.assertEqual("scripts new" in self.app.run("--frames", 300).lines, mends)

    def test_after_a_map_failure_the_table_describes_the_stored_pack(self):
        self.start_over()
        self.app.run()
        stored = tree(self.app.cache / "maps")
        for name, fault in [(MAP_INDEX, MISSING), (MAP_INDEX, b"\0\1x\0\0\0\1"), (MAP_PACK, MISSING)]:
            with self.subTest(name, fault=fault):
                self.server.publish_maps({"cave": b"flooded"})
                self.server.put(name, fault)
                self.server.take_requests()
                run = self.app.run()
                self.assertIn("apply: 1", run.lines)
                self.assertEqual(run.after("map "), ["town streets", "cave tunnels!"])
                self.assertEqual(self.bases_asked_for(name), ["one", "two"])
                self.assertEqual(tree(self.app.cache / "maps"), stored)

    def test_a_lost_map_pack_or_a_damaged_index_is_fetched_again(self):
        self.start_over()
        self.app.run()
        maps = self.app.cache / "maps"
        stored = tree(maps)
        for damage in [(maps / MAP_PACK).unlink, lambda: (maps / MAP_INDEX).write_bytes(stored[MAP_INDEX][:40])]:
            damage()
            self.app.run()
            self.assertEqual(tree(maps), stored)


if __name__ == "__main__":
    unittest.main()
