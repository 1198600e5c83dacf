"""What the tests of art patches and icons share: a server with two bases, and scripts that drive and show."""

import threading
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

from e2e.client import ClientTest
from e2e.pictures import read_png
from peers.http_peer import HttpPeer

PRELUDE = """
E, M = QuarlEngine, MyPatchManager
M.downloadUrl_1, M.downloadUrl_2 = ONE, TWO
GameConfig.setScriptText("DOWNLOAD_FILE_FAIL", "down:")
GameConfig.setScriptText("FILE_VERIFY_FAIL", "verify:")
GameConfig.setScriptText("SAVE_FILE_FAIL", "save:{0}:{1}")

function await(owner)
    waitUntil(function() return owner.updateStatus ~= 0 end)
    return owner.updateStatus
end

function update(list)
    M.CheckUpdate(list)
    if await(M) == 100 then M.DoDownload() end
    return await(M)
end

function pause(seconds)
    local start = E.Time.time
    waitUntil(function() return E.Time.time - start > seconds end)
end

-- Images stand side by side from the lower left corner, 16 pixels each.
local canvas, shown = nil, 0
function show(sprite)
    if not canvas then
        canvas = E.SceneObject.New("canvas"):AddComponent(E.Canvas)
        canvas.sortingOrder = 1000
    end
    local image = E.SceneObject.New("image"):AddComponent(E.Image)
    local rect = image.transform
    rect:SetParent(canvas.transform, false)
    rect.anchorMin, rect.anchorMax, rect.pivot = Vector2.zero, Vector2.zero, Vector2.zero
    rect.anchoredPosition, rect.sizeDelta = Vector2.New(16 * shown, 0), Vector2.New(16, 16)
    image.sprite, shown = sprite, shown + 1
    return image
end
"""


class StaticServer(ThreadingHTTPServer):
    """The standard library's file server, which answers a request for a range with the whole file. Use it in a
    `with` statement."""

    class Handler(SimpleHTTPRequestHandler):
        def log_message(self, *_):
            pass

    def __init__(self, folder):
        super().__init__(("127.0.0.1", 0), partial(self.Handler, directory=folder))
        self.url = f"http://127.0.0.1:{self.server_port}"
        threading.Thread(target=self.serve_forever, args=(0.02,), daemon=True).start()

    def __exit__(self, *_):
        self.shutdown()
        self.server_close()


class PatchTest(ClientTest):
    def setUp(self):
        super().setUp()
        self.server = self.enterContext(HttpPeer())

    def play(self, script):
        """The script has the bases ONE and TWO, which are "/one/" and "/two/" of the server."""
        bases = f'ONE, TWO = "{self.server.url}/one/", "{self.server.url}/two/"'
        self.app.script("prelude.lua", bases + PRELUDE)
        self.app.entry(f'dofile("prelude.lua") {script}\nframes(1) quit()')
        return self.app.run("--size", "160x90", "--screenshot", "shot.png")

    def shown(self, images):
        """The rows of each of the first images of the last frame."""
        rows = read_png(self.app.folder / "shot.png")[-16:]
        return [[row[16 * index : 16 * index + 16] for row in rows] for index in range(images)]

    def shown_colors(self, images):
        return [rows[8][8] for rows in self.shown(images)]

    def cached(self, folder):
        root = self.app.cache / folder
        return sorted(str(path.relative_to(root)) for path in root.rglob("*") if path.is_file())
