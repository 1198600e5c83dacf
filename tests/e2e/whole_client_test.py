"""The real client with all its services at work: how it starts, and how it quits."""

import re
import socket
import subprocess
import unittest
from pathlib import Path
from urllib.parse import parse_qs, urlsplit

from e2e import formats
from e2e.client import STATISTICS_PORT, TIME_LIMIT, ClientTest, Run, binary
from e2e.pictures import solid_png
from e2e.stopping import UNTIL_STOPPED, StopsTheClient
from peers.http_peer import Answer, HttpPeer

LOG_PORT = 45584

# Shorter than any time-out of the client, so that a quit which waits for a peer misses it.
QUIT_LIMIT = 25

BUSY_ENTRY = """
local web = "%(web)s"
SDKMgr.Instance:StartUpdateGame(web .. "/game.apk")
LuaHelper.httpRequest3(web .. "/news", function() end, 0, 600)
GameConfig.setScriptText("UPDATE_FAIL", "failed")
AssetBundleUpdator.CheckUpdateAsync2(web .. "/", web .. "/", "game", "pc")
ResourceManager.RequestImage("tag", "face", "png", "faces/", web .. "/face.png", "", function() end)

link = UAConnection.New()
link.useEncryption = false
link:connect("socket://127.0.0.1:%(port)d")
waitUntil(function() return link:isReady() end)
for _ = 1, 32 do link:sendRequest(UASegment.New(1, ("x"):rep(500000))) end

local giveUp = os.time() + %(seconds)d
while os.time() < giveUp do print("busy"); frames(1) end
quit()
"""


def has_thread(process, name):
    try:
        return any(file.read_text().strip() == name for file in Path(f"/proc/{process.pid}/task").glob("*/comm"))
    except OSError:  # A thread has just ended.
        return False


class WholeClient(ClientTest):
    def deaf_peer(self, host, port=0):
        """Lets clients connect, and never reads. Gives its port."""
        return self.enterContext(socket.create_server((host, port))).getsockname()[1]

    def test_starts_in_order_and_without_an_error_on_each_platform(self):
        # The install report goes out before a channel lookup, and waits for the attribution SDK's channel.
        lookup = ({}, [], "getchannel byip channelcode = 7", "7", ["/api", "/ccclient", "/hit"], [])
        attribution = (
            {"juliangSdk_appid": "1234"},
            ["--java-classpath", binary("java")],
            "SDKMgr JuliangChannel info ==ad-7",
            "ad-7",
            ["/api", "/hit"],
            ["ad-7"],
        )
        for platform, way in [("windows", lookup), ("ios", lookup), ("android", attribution)]:
            config, options, channel_line, channel, reports, reported_channel = way
            with self.subTest(platform):
                app = self.new_app(platform)
                statistics = self.enterContext(StopsTheClient(app, STATISTICS_PORT, "/", len(reports)))
                for path in reports:
                    statistics.answer(path, b"channel=7")
                client_log = self.enterContext(app.client_log_server())
                self.deaf_peer(app.report_host, LOG_PORT)
                app.config = {"LocalMode": "0", "iskmgetchannel": "1", "apiurl": statistics.url + "/api"} | config
                app.entry("print('entry on channel ' .. GameConfig.ChannelNumber); frames(100)\n" + UNTIL_STOPPED)

                run = app.run("--log-host", app.report_host, "--step", 0.125, *options)

                marks = ["load config.txt ok.", "start SetScreenType", "SetLandscape", "apireport url", channel_line]
                marks += ["加载成功", f"entry on channel {channel}\n"]
                self.assertRegex(run.log, "(?s)" + ".*".join(map(re.escape, marks)))
                self.assertEqual(sorted(target.split("?")[0] for target in statistics.targets), reports)
                install = next(target for target in statistics.targets if target.startswith("/hit"))
                self.assertEqual(parse_qs(urlsplit(install).query).get("channel", []), reported_channel)
                self.assertEqual(run.errors, [])
                self.assertEqual(client_log.take_targets(), [])

    def test_quits_without_waiting_for_downloads_tasks_or_peers(self):
        web = self.enterContext(HttpPeer())
        unasked = {"/game.apk", "/news", "/game/pc/versions2.xml"}
        for path in unasked:
            web.answer(path, Answer(bytes(1000), fault="stall"))
        # Padded so that the worker takes a while to unpack it.
        web.answer("/face.png", formats.lzma_container(solid_png((255, 0, 0, 255)) + bytes(32 << 20)))
        self.deaf_peer(self.app.report_host, LOG_PORT)
        self.app.entry(BUSY_ENTRY % {"web": web.url, "port": self.deaf_peer("127.0.0.1"), "seconds": TIME_LIMIT})

        command = self.app.command("--log-host", self.app.report_host)
        client = self.enterContext(subprocess.Popen(command, stderr=subprocess.PIPE, cwd=self.app.folder, bufsize=0))
        self.addCleanup(client.kill)
        log = b""
        for line in client.stderr:
            log += line.removeprefix(b"[Log] busy\n")
            unasked -= {target.split("?")[0] for target in web.take_targets()}
            if b"busy" in line and not unasked and has_thread(client, "qvmythreadtask"):
                break
        else:
            self.fail(f"the client never got busy, and has not asked for {unasked}:\n{log[-4000:].decode(errors='replace')}")

        client.terminate()
        log += client.communicate(timeout=QUIT_LIMIT)[1]
        run = Run(client.returncode, log.decode(errors="replace"))
        self.assertEqual((run.status, run.errors), (0, []))
        self.assertFalse((self.app.cache / "game.apk").exists())

    def test_a_quit_sends_the_scripts_no_pause_and_still_writes_what_it_kept(self):
        # Past the first five seconds of game time, a pause would reach the scripts.
        self.app.entry("""
            setmetatable(events, { __newindex = function(list, index, event)
                print("event " .. tostring(event[1]))
                rawset(list, index, event)
            end })
            QuarlEngine.StoredSettings.SetString("kept", "yes")
            frames(6 * 64)
            print("quitting at " .. QuarlEngine.Time.time)
            quit()
        """)
        run = self.app.run()
        [time] = run.after("quitting at ")
        self.assertGreater(float(time), 5)
        self.assertEqual(run.after("event "), [])
        self.assertEqual(run.errors, [])
        self.assertIn("kept=syes", (self.app.user / "settings.txt").read_text().splitlines())
        self.assertTrue((self.app.user / "normal_exit.flag").exists())
        [log] = self.app.folder.glob("logList/zrt.log/*/*_0.html")
        self.assertIn("quitting at", log.read_text())


if __name__ == "__main__":
    unittest.main()
