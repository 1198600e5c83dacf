"""A game that updates itself, and its server, written with encoders of their own."""

import hashlib
import io
import json
import struct
import zipfile

from e2e import formats
from e2e.formats import utf
from peers.http_peer import HttpPeer

PACKAGE = "Lua/luascripts.unz"
MAP_FILES = "mapdata/mapdata.unz"
MAP_INDEX = "__client_mapdata.md5"
MAP_PACK = "__client_mapdata.unz"

# Checks, downloads and applies, with a line for each outcome. Then it runs the main script, which quits.
START_SCRIPT = """
local U = AssetBundleUpdator
print("start script")
for key, text in pairs { UPDATE_FAIL = "failed", UPDATE_TIME_CHECK_ERROR = "no list: ", FILE_VERIFY_FAIL = "wrong ",
        DOWNLOAD_FILE_FAIL = "no file {0}: ", SAVE_FILE_FAIL = "unsaved {0} {1}" } do
    GameConfig.setScriptText(key, text)
end
local function await(step)
    while U.updateStatus == 0 do coroutine.yield() end
    print(step .. ": " .. U.updateStatus)
    if U.updateStatus < 0 then print("message: " .. U.updateErrorMessage) end
    return U.updateStatus == 1
end
local function check(step)
    U.CheckUpdateAsync2(GameConfig.getConfig("url1"), GameConfig.getConfig("url2"), "game", "pc")
    local ok = await(step)
    print(step .. " found " .. U.getUpdateCount())
    return ok
end
local update = coroutine.create(function()
    if check("check") then
        U.DoDownloadAsync()
        if await("download") then
            assert(U.getUpdateFinishSize() == U.getUpdateTotalSize())
            U.DoApplyChangesAsync()
            await("apply")
        end
        check("second check")
    end
    GameMain.DoStart()
end)
function UI_GameStart_Update()
    if coroutine.status(update) == "suspended" then
        local ok, message = coroutine.resume(update)
        if not ok then print("SCRIPT FAILED: " .. message); QuarlEngine.Application.Quit() end
    end
end
"""

ENTRY = """
print("scripts %s")
print("greeting " .. ResourceManager.Load("Greeting", false).text)
for _, name in ipairs { "town", "cave" } do
    local map = MapCreateMgr.Instance:getMapData(name)
    if map then
        local text = ""
        for i = 0, map.Length - 1 do text = text .. string.char(map[i]) end
        print("map " .. name .. " " .. text)
    end
end
quit()
"""


def md5(content):
    return hashlib.md5(content).hexdigest()


def count(items):
    return struct.pack(">i", len(items))


def bundle(files):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as writer:
        for name, content in files.items():
            writer.writestr(zipfile.ZipInfo(name), content if isinstance(content, (str, bytes)) else json.dumps(content))
    return archive.getvalue()


def dependency_table(bundles, assets):
    records = b"".join(utf(name) + count(needs) + b"".join(map(utf, needs)) for name, needs in bundles.items())
    return b"\0\0\0\0" + count(bundles) + records + formats.text_pairs(assets)


def server_list(files):
    entries = b"".join(utf(name) + utf(md5(data)) + count(data) for name, data in files.items())
    return formats.lzma_container(b"\0\0\0\0" + count(files) + entries)


def map_data(maps):
    """The index and the pack of these walk files."""
    pack, entries = b"", b""
    for name, walk in maps.items():
        entries += utf(name) + count(pack) + count(walk)
        pack += walk
    return utf(md5(pack)) + count(maps) + entries, pack


def located(app, name):
    """The bytes that the client finds under a name: those of the download folder, else the shipped ones."""
    path = app.cache / name
    return path.read_bytes() if path.exists() else app.shipped.get(name)


def false_entries(app, served):
    """The names in the version list that the client reads whose digest is not that of the file found under them.
    `served` holds every file that the server has offered: each is shipped as it is served, and stored unpacked."""
    digests = {form: md5(content) for content in served for form in [content, formats.unwrapped(content)]}
    listed = formats.read_local_version_list(located(app, "versions2.xml"))
    return [name for name, digest in listed.items() if digests.get(located(app, name)) != digest]


def tree(folder):
    return {str(path.relative_to(folder)): path.read_bytes() for path in folder.rglob("*") if path.is_file()}


class UpdateServer(HttpPeer):
    """Serves the same below two bases, /one/ and /two/."""

    def put(self, path, *answers, bases=("one", "two")):
        for base in bases:
            self.answer(f"/{base}/{path}", *answers)

    def publish(self, files):
        for name, content in files.items():
            self.put(f"game/pc/{name}", content)
        self.put("game/pc/versions2.xml", server_list(files))

    def publish_maps(self, maps):
        index, pack = map_data(maps)
        self.put(MAP_INDEX, formats.lzma_container(index))
        self.put(MAP_PACK, formats.lzma_container(pack))


def script_package(app, version):
    app.entry(ENTRY % version)
    app.script("preinit/UI_GameStart.lua", START_SCRIPT)
    return formats.lzma_container(formats.package_file(app.chunks | {f"only/{version}.lua": b"x"}))


def install_old_game(app, server):
    """Makes `app` the shipped game, and gives the files of its next version."""
    bases = [f"{server.url}/one/", f"{server.url}/two/"]
    app.config |= {"LocalMode": "0"} | dict(zip(["url1", "url2", "mapdata_url_1", "mapdata_url_2"], bases * 2))
    old = {
        "UI/Text.unz": bundle({"Greeting.txt": "hello"}),
        "retired.unz": bundle({}),
        "depends.xml": dependency_table({"UI/Text": []}, {"Greeting": "UI/Text"}),
        MAP_FILES: formats.package_file({"town.map": b"old town"}),
        PACKAGE: script_package(app, "old"),
    }
    app.shipped = old | {"versions2.xml": formats.local_version_list(old)}
    return {
        "UI/Text.unz": formats.lzma_container(bundle({"Greeting.txt": "welcome"})),
        "shared/art.unz": bundle({"dot.bytes": "."}),
        "depends.xml": dependency_table({"UI/Text": ["shared/art"], "shared/art": []}, {"Greeting": "UI/Text"}),
        MAP_FILES: formats.lzma_container(formats.package_file({"town.map": b"town", "deep/cave.map": b"cave"})),
        PACKAGE: script_package(app, "new"),
    }
