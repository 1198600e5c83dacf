"""Builds an application folder and runs the real client on it.

    class Greeting(ClientTest):
        def test_says_hello(self):
            self.app.entry('print("hello"); quit()')
            self.assertIn("hello", self.app.run().lines)
"""

import os
import random
import re
import subprocess
import tempfile
import threading
import unittest
import zipfile
from dataclasses import dataclass
from pathlib import Path

from e2e import formats
from peers.http_peer import HttpPeer

CLIENT_LOG_PORT = 8923
STATISTICS_PORT = 8924
TIME_LIMIT = 120
FAILED = "SCRIPT FAILED: "

START_SCRIPT = """
function UI_GameStart_Start()
    QuarlEngine.Object.Destroy(GameMain.uiRoot:Find("UI_GameStart(Clone)").sceneObject)
    GameMain.DoStart()
end
"""

# Every dispatch global is defined, since a missing one is logged as an error.
MAIN_SCRIPT = """
quit, events = QuarlEngine.Application.Quit, {}
EventManager = { SendEvent = function(...) events[#events + 1] = { ... } end }
for name in ("LuaLog LuaCompStart LuaCompOnPressed LuaCompOnEnable LuaCompOnDisable LuaCompOnDestroy LuaCompOnVisible "
    .. "LuaCompCall LuaCompDragReceive ApplicationQuit LuaLateUpdate LuaFixedUpdate LuaLateOverUpdate"):gmatch("%%S+") do
    _G[name] = function() end
end
function LuaCompAwake() return 0, nil end

function expect(actual, expected)
    if actual ~= expected then error("expected " .. tostring(expected) .. ", got " .. tostring(actual), 2) end
end
function frames(count) for _ = 1, count do coroutine.yield() end end
function waitUntil(condition) while not condition() do coroutine.yield() end end
function LuaError(text) print("%(failed)s" .. text); quit() end

local entry = coroutine.create(function() dofile("entry.lua") end)
local function resume()
    if coroutine.status(entry) == "suspended" then
        local ok, message = coroutine.resume(entry)
        if not ok then LuaError(debug.traceback(entry, message)) end
    end
end
LuaUpdate = resume
function LuaEntry(...)
    uiRoot, uiCamera, mainCamera, dropItemParent = ...
    resume()
end
""" % {"failed": FAILED}


def binary(name):
    return str(Path(os.environ["HOLLIN_BIN"]) / name)


@dataclass
class Run:
    status: int
    log: str

    @property
    def lines(self):
        """The lines of the log, without their levels."""
        return re.sub(r"^\[(Log|Warning|Error|Assert|Exception)\] ", "", self.log, flags=re.MULTILINE).splitlines()

    @property
    def errors(self):
        """The first line of each error and exception."""
        return re.findall(r"^\[(?:Error|Assert|Exception)\] (.*)$", self.log, re.MULTILINE)

    def after(self, prefix):
        """The rest of each line that starts with the prefix."""
        return [line.removeprefix(prefix) for line in self.lines if line.startswith(prefix)]


def run_client(command, folder=None, env=None):
    """Anything but a clean quit fails the test."""
    env = {**os.environ, **(env or {})}
    try:
        ended = subprocess.run(command, stderr=subprocess.PIPE, cwd=folder, env=env, timeout=TIME_LIMIT)
    except subprocess.TimeoutExpired as late:
        raise AssertionError(f"the client did not quit:\n{(late.stderr or b'')[-4000:].decode(errors='replace')}")
    run = Run(ended.returncode, ended.stderr.decode(errors="replace"))
    if run.status != 0 or FAILED in run.log:
        raise AssertionError(f"the client failed, with status {run.status}:\n{run.log[-4000:]}")
    return run


def start_display(test, width, height):
    """Gives the environment of programs that are to use it. The display ends with the test."""
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"]
    display = test.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
    test.addCleanup(display.terminate)
    drivers = {"DISPLAY": f":{display.stdout.readline().strip()}", "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    # Without a window manager, a click may be what gives the window its focus.
    return {**os.environ, **drivers, "SDL_MOUSE_FOCUS_CLICKTHROUGH": "1"}


def start_client(test, command, env, time_limit=TIME_LIMIT):
    """For a test that reads the log as it is written. The client is killed at the time limit."""
    pipes = {"stdin": subprocess.PIPE, "stderr": subprocess.PIPE, "text": True, "errors": "replace"}
    client = test.enterContext(subprocess.Popen(command, env=env, **pipes))
    test.addCleanup(client.kill)
    watchdog = threading.Timer(time_limit, client.kill)
    watchdog.start()
    test.addCleanup(watchdog.cancel)
    return client


class Application:
    """An application in the making. Its folders, and so its cache, stay from one run to the next."""

    def __init__(self, folder, platform="windows"):
        self.folder = Path(folder)
        self.platform = platform
        self.user = self.folder / "user"
        self.cache = self.folder / "Cache" if platform == "windows" else self.user
        self.config = {"isRendlebaum": "1"}  # No splash. None leaves "config.txt" out.
        self.shipped = {}  # Contents by their names in the shipped data.
        self.resources = {}  # The same for the game's built-in resources.
        self.chunks = {}
        self.script("preinit/UI_GameStart.lua", START_SCRIPT)
        # The reports go to fixed ports, so each application has a loopback address of its own.
        self.report_host = "127.%d.%d.%d" % tuple(random.SystemRandom().randint(1, 254) for _ in range(3))

    def script(self, name, source):
        """With "LocalMode" set to "0" the scripts are shipped as a package, and otherwise loose."""
        self.chunks[name] = formats.script_chunk(source)

    def entry(self, source):
        """Runs the source from "LuaEntry", as a coroutine that goes on in "LuaUpdate". An error fails the run.

        It has quit(), frames(n), waitUntil(fn), expect(actual, expected), the list `events` of all that was sent, and
        uiRoot, uiCamera, mainCamera and dropItemParent.
        """
        self.script("base/GameInit.lua", MAIN_SCRIPT)
        self.script("entry.lua", source)

    def statistics_server(self):
        return HttpPeer(host=self.report_host, port=STATISTICS_PORT)

    def client_log_server(self):
        return HttpPeer(host=self.report_host, port=CLIENT_LOG_PORT)

    def command(self, *options):
        """Writes the application, and gives the command line that runs it. A later option overrides an earlier one."""
        paths = ["--app", self._write(), "--user", self.user, "--report-host", self.report_host]
        usual = ["--platform", self.platform, "--headless", "--size", "320x180", "--step", 1 / 64]
        return [str(word) for word in [binary("hollin"), *paths, *usual, *options]]

    def run(self, *options, env=None):
        """Runs until the scripts quit or "--frames" is reached. Anything but a clean quit fails the test."""
        return run_client(self.command(*options), self.folder, env)

    def _shipped_files(self):
        files = {}
        if self.config is not None:
            text = "".join(f"{key}={value}\r\n" for key, value in self.config.items())
            files["config.txt"] = formats.encrypted_config(text)
        if (self.config or {}).get("LocalMode", "1") == "1":
            files |= {f"Lua/{name}": chunk for name, chunk in self.chunks.items()}
        else:
            package = {"Lua/luascripts.unz": formats.lzma_container(formats.package_file(self.chunks))}
            files |= package | {"versions2.xml": formats.local_version_list(package)}
        return files | self.shipped

    def _write(self):
        root = {"windows": "StreamingAssets", "ios": "Raw", "android": "assets"}[self.platform]
        files = {f"{root}/{name}": content for name, content in self._shipped_files().items()}
        files |= {f"Resources/{name}": content for name, content in self.resources.items()}
        if self.platform == "android":
            self.folder.mkdir(parents=True, exist_ok=True)
            with zipfile.ZipFile(self.folder / "app.zip", "w", zipfile.ZIP_DEFLATED) as package:
                for name, content in files.items():
                    package.writestr(name, content)
            return self.folder / "app.zip"
        for name, content in files.items():
            write_file(self.folder / "app" / name, content)
        return self.folder / "app"


def write_file(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(formats.as_bytes(content))


class ClientTest(unittest.TestCase):
    """Gives each test `self.app`, and more applications on request."""

    def setUp(self):
        self.app = self.new_app()

    def new_app(self, platform="windows"):
        return Application(self.enterContext(tempfile.TemporaryDirectory(prefix="hollin-e2e-")), platform)
