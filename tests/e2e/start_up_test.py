"""The real client from a cold start to "LuaEntry"."""

import re
import unittest
from urllib.parse import parse_qs, urlsplit

from e2e import formats
from e2e.client import CLIENT_LOG_PORT, STATISTICS_PORT, ClientTest, write_file
from e2e.stopping import UNTIL_STOPPED, StopsTheClient
from peers.http_peer import Answer

TRACING_START_SCRIPT = """
function trace(what) print("trace " .. what .. " " .. QuarlEngine.Time.frameCount) end
trace("script")
function UI_GameStart_Awake(root) view = root.sceneObject; trace("awake") end
function UI_GameStart_Start() trace("start"); GameMain.DoStart() end
function UI_GameStart_Update() trace("update"); QuarlEngine.Object.Destroy(view) end
function UI_GameStart_Destroy() trace("destroy") end
"""


def query_of(target):
    return {key: values[0] for key, values in parse_qs(urlsplit(target).query).items()}


class StartUp(ClientTest):
    def test_runs_its_steps_in_order_from_a_folder_and_from_a_package(self):
        for platform, local_mode in [("windows", "1"), ("windows", "0"), ("android", "0"), ("ios", "1")]:
            with self.subTest(platform=platform, local_mode=local_mode):
                app = self.new_app(platform)
                app.config["LocalMode"] = local_mode
                app.script("preinit/UI_GameStart.lua", TRACING_START_SCRIPT)
                app.entry("""
                    trace("entry")
                    expect(uiRoot.name .. uiCamera.name .. mainCamera.name .. dropItemParent.name,
                        "UIRootUICameraMainCameraDropItemParent")
                    expect(QuarlEngine.Application.targetFrameRate, 60)
                    print("platform " .. GameConfig.Platform .. cs.GetCurrentPlatform())
                    quit()
                """)
                run = app.run()

                steps = [line.split() for line in run.after("trace ")]
                first = int(steps[0][1])
                self.assertEqual(
                    [(step, int(frame) - first) for step, frame in steps],
                    [("script", 0), ("awake", 0), ("start", 1), ("update", 1), ("destroy", 1), ("entry", 2)],
                )
                marks = ["load config.txt ok.", "start SetScreenType", "SetLandscape", "加载成功", "copyTextureSupport="]
                self.assertRegex(run.log, "(?s)" + ".*".join(marks))
                self.assertEqual(run.errors, [])
                names = {"windows": "Windows2", "android": "Android11", "ios": "iPhone8"}
                self.assertEqual(run.after("platform "), [names[platform]])

    def test_a_second_start_extracts_nothing(self):
        self.app.config["LocalMode"] = "0"
        self.app.entry("quit()")
        self.app.run()
        write_file(self.app.cache / "LuaScripts/entry.lua", formats.script_chunk("print('left alone'); quit()"))
        self.assertIn("left alone", self.app.run().lines)

    def test_the_splash_takes_four_seconds_and_removes_itself(self):
        self.app.config["isRendlebaum"] = "0"
        self.app.script("preinit/UI_GameStart.lua", """
            print("time " .. QuarlEngine.Time.time)
            GameMain.DoStart()
        """)
        self.app.entry("expect(uiRoot:Find('UI_GameSplash(Clone)'), nil); quit()")
        self.assertGreaterEqual(float(self.app.run("--step", 0.125).after("time ")[0]), 4)

    def test_a_chunk_that_fails_its_check_runs_none_of_itself(self):
        source = "print('ran')" + " " * 200
        good = formats.script_chunk(source)
        self.app.chunks |= {
            "packed.lua": formats.lzma_container(good),
            "flipped.lua": good[:-1] + b"\t",
            "foreign.lua": formats.script_chunk(source, digest_key="another key"),
            "short.lua": good[:15],
            "plain.lua": source.encode(),
        }
        self.app.entry("""
            for _, name in ipairs({ "packed", "flipped", "foreign", "short", "plain", "missing" }) do
                print("loaded", name, pcall(require, name))
            end
            quit()
        """)
        run = self.app.run()
        self.assertEqual(run.lines.count("ran"), 1)
        refused = re.findall(r"luaL_loadbuffer verify lua error fileName == (\w+)", run.log)
        self.assertEqual(refused, ["flipped", "foreign", "short", "plain"])
        self.assertEqual(run.log.count("code -101"), 4)
        self.assertIn("Not find lua :missing.lua", run.log)

    def test_starts_with_a_configuration_that_does_not_decrypt(self):
        self.app.shipped["config.txt"] = b"QVPKG\0" + b"x" * 21
        self.app.entry("expect(GameConfig.dispatch, 'xxx'); quit()")
        self.assertIn("can not find config.txt", self.app.run("--step", 0.5).log)


class Reports(ClientTest):
    def serve(self, port, mark, count):
        return self.enterContext(StopsTheClient(self.app, port, mark, count))

    def test_reports_the_install_once(self):
        self.app.config["ChannelNumber"] = "a&b"
        self.app.entry(UNTIL_STOPPED)
        server = self.serve(STATISTICS_PORT, "/hit", count=2)
        server.answer("/hit", Answer(status=500))
        self.app.run()
        self.app.run()

        report, repeat = server.targets
        self.assertEqual(report, repeat)
        self.assertRegex(report, r"^/hit\?type=0&platform=Windows&clientver=[\d.]+&guid=.+&model=.*&channel=a%26b$")
        install_id = (self.app.cache / "first.txt").read_text()
        self.assertRegex(install_id, r"^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}-[0-9a-f]{1,8}$")
        self.assertEqual(query_of(report)["guid"], install_id)

    def test_reports_the_activation(self):
        server = self.serve(0, "/api", count=1)
        self.app.config["apiurl"] = server.url + "/api"
        self.app.entry(UNTIL_STOPPED)
        self.app.run()
        self.assertEqual(server.targets, ["/api?a=activate"])

    def test_uploads_the_first_error_of_a_frame(self):
        server = self.serve(CLIENT_LOG_PORT, "log=apiversion", count=2)
        self.app.entry("""
            local log = QuarlEngine.Debug
            log.LogWarning("mild"); log.LogError("first"); log.LogError("second")
            frames(2)
            log.LogError("third")
        """ + UNTIL_STOPPED)
        self.app.run()
        texts = sorted(query_of(target)["log"] for target in server.targets)
        first_lines = [text.split("\n")[0] for text in texts]
        self.assertEqual(first_lines, ["apiversion(122)Error:first", "apiversion(122)Error:third"])
        self.assertIn("entry.lua:3", texts[0])

    def test_settles_the_channel(self):
        failure = Answer(status=500)
        cases = [  # stored, configured, answers: the channel, the number of lookups, and what is stored afterwards
            ("5", "6", [b"channel=7"], "5", 0, "5"),
            ("", "6", [b"channel=7"], "6", 0, ""),
            ("", "", [b"a=1\nchannel\n  channel=7 \r\nchannel=8"], "7", 1, "7"),
            ("", "", [b"channels=7"], "", 1, ""),
            ("", "", [failure, Answer(b"channel=1", fault="cut"), b"channel=9"], "9", 3, "9"),
            ("", "", [failure], "", 3, ""),
        ]
        for stored, configured, answers, channel, lookups, stored_after in cases:
            app = self.new_app()
            with self.subTest(answers=answers), app.statistics_server() as server:
                app.config |= {"iskmgetchannel": "1", "ChannelNumber": configured}
                write_file(app.cache / "first.txt", "installed")
                write_file(app.cache / "user.data", formats.text_pairs({"channelCode": stored}))
                app.entry("print('channel:' .. GameConfig.ChannelNumber); quit()")
                server.answer("/ccclient", *answers)
                self.assertEqual(app.run().after("channel:"), [channel])
                self.assertEqual(len(server.take_targets()), lookups)
                user_data = (app.cache / "user.data").read_bytes()
                self.assertEqual(user_data, formats.text_pairs({"channelCode": stored_after}))


if __name__ == "__main__":
    unittest.main()
