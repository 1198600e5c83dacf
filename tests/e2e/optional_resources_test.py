"""Optional resources, in batches and one by one, and how the update check reports to the main script."""

import unittest

from e2e import formats
from e2e.client import ClientTest, write_file
from e2e.killing import changes_of_a_run, is_killed_at
from e2e.update_server import UpdateServer, bundle, md5, server_list, tree
from peers.http_peer import Answer

FOLDER = "Windows/optionalres/"
MISSING = Answer(b"", 404)
RESOURCES = {"horse": bundle({"horse.txt": "neigh"}), "wolf": bundle({"wolf.txt": "howl"})}
NEW_HORSE = bundle({"horse.txt": "gallop"})


def md5s(resources):
    return {name: md5(content) for name, content in resources.items()}


LIST = formats.text_pairs(md5s(RESOURCES))

PRELUDE = """
local U = AssetBundleUpdator
GameConfig.setScriptText("FILE_VERIFY_FAIL", "wrong")
function batch(...)
    local names, sizes = StringArray.New(select("#", ...)), IntArray.New(select("#", ...))
    for i, name in ipairs { ... } do names[i - 1], sizes[i - 1] = name, 10 end
    OptResUpdator.DoDownload(names, sizes)
    waitUntil(function() return OptResUpdator.updateStatus < 0 or OptResUpdator.updateStatus == 100 end)
    return OptResUpdator.updateStatus
end
function nextEvent()
    waitUntil(function() return events[1] end)
    return table.concat(table.remove(events, 1), "|")
end
"""


class OptionalResourcesTest(ClientTest):
    def setUp(self):
        super().setUp()
        self.server = self.enterContext(UpdateServer())
        self.app.config |= {"opturl_1": self.server.url + "/one/", "opturl_2": self.server.url + "/two/"}
        self.offer(RESOURCES)

    def offer(self, resources):
        self.server.put(FOLDER + "__md5.unz", formats.lzma_container(formats.text_pairs(md5s(resources))))
        for name, content in resources.items():
            self.server.put(f"{FOLDER}{name}.unz", content)

    def play(self, script):
        self.app.entry(PRELUDE + script + " quit()")
        self.app.run()
        return [target.replace(FOLDER, "").removesuffix(".unz") for target in self.server.take_targets()]

    def test_a_batch_is_stored_once_and_its_resources_load(self):
        self.server.put(FOLDER + "wolf.unz", MISSING, bases=["one"])
        asked = self.play(f"""
            expect(batch("horse", "wolf"), 100)
            expect(nextEvent(), "-112|")
            expect(OptResUpdator.sumSize, 20)
            expect(OptResUpdator.downloadSize, {sum(map(len, RESOURCES.values()))})
            expect(ResourceManager.Load("Wolf", false).text, "howl")
            expect(ResourceManager.checkOptionalFile("optionalres/Wolf"), 1)
            expect(ResourceManager.checkOptionalFile("optionalres/bear"), 2)
            -- With the list at hand, a batch of what the device holds is over before the call returns.
            local horse = StringArray.New(1)
            horse[0] = "horse"
            OptResUpdator.DoDownload(horse, IntArray.New(1))
            expect(OptResUpdator.updateStatus, 100)
            -- Sizes that do not go with the names one by one start nothing.
            local ok, refusal = pcall(OptResUpdator.DoDownload, horse, IntArray.New(2))
            expect(ok, false)
            expect(tostring(refusal):find("a batch of optional resources has 1 names and 2 sizes", 1, true) ~= nil, true)
            expect(OptResUpdator.updateStatus, 100)
        """)
        self.assertEqual(asked, ["/one/__md5", "/one/horse", "/one/wolf", "/two/wolf"])
        self.assertEqual(tree(self.app.cache)["optionalres/__md5.txt"], LIST)
        self.assertEqual(self.play('expect(batch("horse"), 100) expect(OptResUpdator.sumSize, 0)'), ["/one/__md5"])

    def test_a_batch_after_a_failed_list_fetches_the_list_again_and_verifies(self):
        self.server.put(FOLDER + "__md5.unz", MISSING, LIST, bases=["one"])
        self.server.put(FOLDER + "__md5.unz", formats.text_pairs({"../x": ""}), bases=["two"])
        self.server.put(FOLDER + "horse.unz", b"tampered")
        asked = self.play(f"""
            expect(batch("horse"), -4)
            expect(OptResUpdator.errorMsg, "可选资源描述文件下载错误。")
            expect(events[1], nil)
            expect(batch("horse"), -2)
            expect(OptResUpdator.errorMsg, "wrong name=horse MD5={md5(RESOURCES["horse"])}/{md5(b"tampered")}")
            expect(batch("bear"), -3)
            expect(batch("../../escaped"), -3)
        """)
        self.assertEqual(asked, ["/one/__md5", "/two/__md5", "/one/__md5", "/one/horse", "/one/bear", "/two/bear"])
        self.assertEqual(tree(self.app.cache / "optionalres"), {})

    def test_the_routine_for_one_file_falls_back_only_from_the_primary_base(self):
        self.server.put(FOLDER + "horse.unz", MISSING, bases=["one"])
        self.server.put(FOLDER + "bear.unz", MISSING)
        asked = self.play(f"""
            local O = OptResUpdator
            U.optUrl_1, U.optUrl_2 = GameConfig.getConfig("opturl_1"), GameConfig.getConfig("opturl_2")
            -- A status that no routine gives, and that only a failure replaces.
            function single(base, name, md5)
                local before = O.downloadSize
                O.updateStatus, O.errorMsg = 7, "earlier"
                GameMain.instance:StartCoroutine(O.DoDownload2(base, name, md5))
                waitUntil(function() return O.updateStatus ~= 7 or O.downloadSize ~= before end)
                return O.updateStatus .. " " .. O.errorMsg .. " " .. (O.downloadSize - before)
            end
            expect(single(U.optUrl_1, "horse", "{md5(RESOURCES["horse"])}"), "7 earlier {len(RESOURCES["horse"])}")
            expect(single(U.optUrl_2, "bear", nil), "-3  0")
            expect(single(U.optUrl_1, "wolf", "other"), "-2 wrong name=wolf MD5=other/{md5(RESOURCES["wolf"])} 0")
            expect(single(U.optUrl_1, "../../x", nil), "-3  0")
            expect(single(U.optUrl_1, "wolf", nil), "7 earlier {len(RESOURCES["wolf"])}")
        """)
        self.assertEqual(asked, ["/one/horse", "/two/horse", "/two/bear", "/one/wolf", "/one/wolf"])
        stored = tree(self.app.cache / "optionalres")
        self.assertEqual(stored, {"horse.unz": RESOURCES["horse"], "wolf.unz": RESOURCES["wolf"]})

    def test_the_routine_for_one_file_leaves_the_record_to_the_first_batch(self):
        """The batch that loads the record also fetches the list, though the scripts registered one before."""
        asked = self.play(f"""
            U.optUrl_1, U.optUrl_2 = GameConfig.getConfig("opturl_1"), GameConfig.getConfig("opturl_2")
            GameMain.instance:StartCoroutine(U.requestOptionalDesc("optionalres/"))
            expect(nextEvent(), "-112|")
            local horse = OptResUpdator.DoDownload2(U.optUrl_1, "horse", "{md5(RESOURCES["horse"])}")
            GameMain.instance:StartCoroutine(horse)
            waitUntil(function() return OptResUpdator.downloadSize > 0 end)
            expect(batch("wolf"), 100)
            expect(table.concat(events[1] or {{}}, "|"), "-112|")
        """)
        self.assertEqual(asked, ["/one/__md5", "/one/horse", "/one/__md5", "/one/wolf"])

    def test_a_single_request_ends_with_exactly_one_event(self):
        self.server.put(FOLDER + "horse.unz", MISSING, bases=["one"])
        self.server.put(FOLDER + "horse.unz", formats.lzma_container(RESOURCES["horse"]), bases=["two"])
        self.server.put(FOLDER + "wolf.unz", b"ZEKLZ\0\0\0\x10 no stream")
        self.server.put(FOLDER + "unlisted.unz", b"x")
        asked = self.play("""
            U.doRequestOptionalDesc("", "optionalres/")
            expect(nextEvent(), "-112|The URL has no supported scheme")
            U.optUrl_1, U.optUrl_2 = GameConfig.getConfig("opturl_1"), GameConfig.getConfig("opturl_2")
            U.doRequestOptionalDesc("", "optionalres/")
            expect(nextEvent(), "-112|")
            expect(ResourceManager.checkOptionalFile("optionalres/horse"), 0)
            for _, case in ipairs {
                { "horse", "-110|horse" },
                { "wolf", "-111|optional file save failed2|wolf" },
                { "bear", "-111|optional file download failed|bear" },
                { "unlisted", "-111|is not a optional file|unlisted" },
                { "../../x", "-111|is not a optional file|../../x" },
            } do
                ResourceManager.doRequestRes(case[1], "/optionalres/" .. case[1] .. ".unz", 0)
                expect(nextEvent(), case[2])
            end
            frames(3)
            expect(events[1], nil)
            expect(ResourceManager.checkOptionalFile("optionalres/horse"), 1)
        """)
        retried = [f"/{base}/{name}" for name in ["horse", "wolf", "bear"] for base in ["one", "two"]]
        self.assertEqual(asked, ["/one/__md5", *retried, "/one/unlisted"])
        stored = tree(self.app.cache / "optionalres")
        self.assertEqual(stored.keys(), {"horse.unz", "__md5.txt"})
        self.assertEqual(stored["horse.unz"], RESOURCES["horse"])

    def test_a_kill_while_a_stored_resource_is_replaced_leaves_it_to_the_next_request(self):
        """The record must not vouch for the new bytes with the digest of the old: were the new version withdrawn, the
        next request would keep them."""
        fetches = {
            "a batch": 'expect(batch("horse"), 100)',
            "a single request": """
                U.optUrl_1, U.optUrl_2 = GameConfig.getConfig("opturl_1"), GameConfig.getConfig("opturl_2")
                U.doRequestOptionalDesc("", "optionalres/")
                expect(nextEvent(), "-112|")
                ResourceManager.doRequestRes("horse", "/optionalres/horse.unz", 0)
                expect(nextEvent(), "-110|horse")
            """,
        }
        for way, fetch in fetches.items():
            with self.subTest(way):

                def holding_the_old_horse():
                    """An installation that stores the horse, with the record that vouches for it, and fetches it."""
                    self.app = self.new_app()
                    self.app.config |= {"opturl_1": self.server.url + "/one/", "opturl_2": self.server.url + "/two/"}
                    write_file(self.app.cache / "optionalres/horse.unz", RESOURCES["horse"])
                    record = formats.text_pairs({"horse": md5(RESOURCES["horse"])})
                    write_file(self.app.cache / "optionalres/__md5.txt", record)
                    self.app.entry(PRELUDE + fetch + " quit()")
                    return self.app

                self.offer(RESOURCES | {"horse": NEW_HORSE})
                changes = changes_of_a_run(self, holding_the_old_horse())
                # The kill comes at the change that follows the new bytes.
                step = changes.index(("rename", "optionalres/horse.unz")) + 2
                app = holding_the_old_horse()
                self.assertTrue(is_killed_at(self, app, step))
                stored = tree(app.cache / "optionalres")
                self.assertEqual(stored["horse.unz"], NEW_HORSE)
                recorded = formats.read_text_pairs(stored["__md5.txt"])
                self.assertNotEqual(recorded.get("horse"), md5(RESOURCES["horse"]), "the old digest for the new bytes")

                self.offer(RESOURCES)
                self.server.take_targets()
                self.assertIn("/one/horse", self.play(fetch))
                self.assertEqual(tree(app.cache / "optionalres")["horse.unz"], RESOURCES["horse"])

    def test_a_batch_that_stops_saves_no_entry_of_it_but_the_removals(self):
        """Only a batch that stores every resource saves what it recorded; a kill after a failure keeps to that."""
        old = {name: bundle({f"{name}.txt": "old"}) for name in RESOURCES}
        for name, content in old.items():
            write_file(self.app.cache / f"optionalres/{name}.unz", content)
        write_file(self.app.cache / "optionalres/__md5.txt", formats.text_pairs(md5s(old)))
        # The wolf cannot be replaced: a folder holds its place.
        (self.app.cache / "optionalres/wolf.unz").unlink()
        write_file(self.app.cache / "optionalres/wolf.unz/in", b"")
        self.play('expect(batch("horse", "wolf"), -1) expect(ResourceManager.checkOptionalFile("optionalres/horse"), 1)')
        stored = tree(self.app.cache / "optionalres")
        self.assertEqual(stored["horse.unz"], RESOURCES["horse"])
        # Both entries left before their files were replaced; the new horse's follows only with a whole batch.
        self.assertEqual(formats.read_text_pairs(stored["__md5.txt"]), {})

    def test_the_check_reports_through_its_callback_or_else_as_an_event(self):
        self.server.put("game/pc/versions2.xml", server_list({"a": b"12", "versions2.xml": b"3", "b": b"456"}))
        self.play("""
            U.DoDownloadAsync()
            expect(U.updateStatus, -2)
            GameConfig.setScriptText("UPDATE_FAIL", "failed")
            GameConfig.setScriptText("UPDATE_TIME_CHECK_ERROR", "no list: ")
            local base, status = GameConfig.getConfig("opturl_1")
            U.CheckUpdateAsync(base, "", "game", "pc", function() status = U.updateStatus end)
            waitUntil(function() return status end)
            expect(status .. " " .. U.getUpdateCount() .. " " .. U.getUpdateTotalSize(), "1 2 5")
            U.CheckUpdateAsync2("", "", "game", "pc")
            expect(nextEvent(), "-211|no list: The URL has no supported scheme / game/pc/versions2.xml")
            U.CheckUpdateAsync2("", base, "game", "pc")
            expect(nextEvent(), "-211|ok")

            local host = GameMain.instance
            host:StartCoroutine(U.DoDownload())
            expect(U.updateStatus, 0)
            host:StopAllCoroutines()
            frames(1)
            expect(U.updateStatus, -2)
        """)


if __name__ == "__main__":
    unittest.main()
