"""What hollin-pack writes is what the client runs and updates from; bad input is named and changes nothing."""

import json
import subprocess
import unittest

from e2e.client import MAIN_SCRIPT, ClientTest, binary, write_file
from e2e.pictures import read_png, solid_png
from e2e.update_server import START_SCRIPT, tree
from peers.http_peer import HttpPeer

ENTRY = """
print("greeting " .. ResourceManager.Load("greeting", false).text .. " %s")
assert(AssetBundleManager.GetLoadedAssetBundle("middle") and AssetBundleManager.GetLoadedAssetBundle("base"))
expect(ResourceManager.LoadGO("Lamp").name, "Lamp")
expect(ResourceManager.Load("texts/问候", false).text, "你好")
expect(ResourceManager.FindResource("notes/readme.txt").Length, 4)
local names, sizes = StringArray.New(1), IntArray.New(1)
names[0] = "horse"
OptResUpdator.DoDownload(names, sizes)
waitUntil(function() return OptResUpdator.updateStatus < 0 or OptResUpdator.updateStatus == 100 end)
expect(ResourceManager.Load("horse", false).text, "neigh")
quit()
"""

GAME = {
    "config.txt": "# A comment\r\nisRendlebaum=1\r\nLocalMode=0\r\nProjName=game\r\nurl1=replaced\r\n",
    "scripts/preinit/UI_GameStart.lua": START_SCRIPT.replace('"pc"', "GameConfig.Platform"),
    "scripts/base/GameInit.lua": MAIN_SCRIPT,
    "scripts/entry.lua": ENTRY % "old",
    "bundles/UI/Top.bundle/texts/Greeting.txt": "hello",
    "bundles/UI/Top.bundle/texts/问候.txt": "你好",
    "bundles/UI/Top.bundle/depends.txt": "middle\n",
    "bundles/middle.bundle/depends.txt": "base\nUI/Top\n",
    "bundles/base.bundle/dot.bytes": ".",
    "bundles/.hidden": "",
    "resources/Props/Lamp.prefab": json.dumps({"name": "Lamp"}),
    "files/notes/readme.txt": "read",
    "optional/Horse.bundle/horse.txt": "neigh",
}

# Two blocks side by side; the walk from (1, 5) to (12, 5) has to pass below a wall.
MAP = json.dumps({
    "width": 2, "height": 1, "walkable": [1, 1],
    "obstacles": [[[6, 2], [6, 6.6], [7, 6.6], [7, 2]]],
    "triangles": [[[0, 0], [0, 6.6], [6, 2]], [[0, 6.6], [6, 2], [6, 6.6]], [[0, 0], [6, 2], [7, 2]],
                  [[0, 0], [7, 2], [13.2, 0]], [[7, 2], [13.2, 0], [13.2, 6.6]], [[7, 2], [7, 6.6], [13.2, 6.6]]],
})

# A triangle that reaches up into the wall, and how the packer refuses it.
OVER_THE_WALL = r"/triangles\[2\] covers part of the inside of /obstacles\[0\]"

# The wall's outline crossing itself, and how the packer refuses it: its two halves wind opposite ways, so what a
# triangle covered of both would cancel out.
TWISTED_WALL = r"/obstacles\[0\] crosses itself"

# The plane's shaders of a landscape screen, which the game lists as its own.
MAP_SHADERS = json.dumps({
    "name": "CustomShaderList",
    "components": [{"type": "ShaderList", "shaders": ["map/multiTex30_A", "map/multiTex30_B"]}],
})

MAP_ENTRY = """
uiCamera.enabled = false
local view = MapCreateMgr.Instance
view.custommappath = "guild"
view:SetCustomMapRes("pc/ann/hall," .. GameConfig.getConfig("mapres_url"))
view:DoCheckCustomMapDataUpdate()
waitUntil(function() return view.updateStatus ~= 0 end)
view.MainCamera.orthographicSize = 3.3
local role = QuarlEngine.SceneObject.New("role")
role.transform.position = Vector3.New(1, -5, 5)
GameMain.roleTrans, GameMain.mapRes = role.transform, "%s"
assert(view:ShowMap())
local agent = role:AddComponent(MapNavAgent)
frames(2)
assert(agent:SetDestination(Vector2.New(12, 5)))
waitUntil(function() return role.transform.position.z < 2.5 end)
waitUntil(function() return role.transform.position.x > 11 and view.miniMap end)
waitUntil(function() return ResourceManager.ReadFileFromCachePath("%s") end)
frames(2)
quit()
"""


class PackTest(ClientTest):
    def pack(self, files, output, *options):
        source = self.new_app().folder
        for name, content in files.items():
            write_file(source / name, content)
        return subprocess.run([binary("hollin-pack"), source, output, *options], capture_output=True, text=True)

    def test_a_packed_game_runs_and_updates_to_its_next_version(self):
        changes = {"scripts/entry.lua": ENTRY % "new", "bundles/UI/Top.bundle/texts/Greeting.txt": "welcome"}
        for platform, setting in [("windows", "LocalMode=1"), ("android", "LocalMode=0"), ("ios", "luapkgsize=1")]:
            app, later = self.new_app(platform), self.new_app().folder
            with self.subTest(platform), HttpPeer(later / "server") as server:
                settings = [setting, f"url1={server.url}/", f"opturl_1={server.url}/"]
                options = ["--platform", platform, *(word for each in settings for word in ["--set", each])]
                for output in [later, later / "shipped"]:
                    self.assertEqual(self.pack(GAME, output, *options).stderr, "")
                shipped = ["--app", later / "shipped" / ("app.zip" if platform == "android" else "app")]
                run = app.run(*shipped)
                self.assertEqual(run.after("check found ") + run.after("greeting "), ["0", "hello old"])

                self.pack(GAME | changes, later, *options)
                run = app.run(*shipped)
                found = "3" if setting == "luapkgsize=1" else "2"
                self.assertEqual(run.after("check found ") + run.after("greeting "), [found, "welcome new"])

    def test_packed_maps_are_shown_and_walked(self):
        red, green, black = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 0, 255)
        maps = {"maps/Town/map.json": MAP, "maps/Town/1.png": solid_png(red), "maps/Town/mini.png": solid_png(red)}
        maps |= {"bundles/shaders.bundle/CustomShaderList.prefab": MAP_SHADERS}
        hall = "custommaps/guild/pc/ann/hall/"
        maps |= {hall + "map.json": MAP, hall + "2.png": solid_png(green), hall + "mini.png": solid_png(green)}
        cases = [("Town", "maps/town/town_1", [red, black]), ("hall", "mapscustom/pc/ann/hall/hall_2", [black, green])]
        for name, block, colors in cases:
            app, output = self.new_app(), self.new_app().folder
            with self.subTest(name), HttpPeer(output / "server") as server:
                bases = {"url1": "", "mapdata_url_1": "mapdata/", "mapdata2_url_1": "mapdata2/", "mapres_url": "mapres/"}
                options = [word for key, path in bases.items() for word in ["--set", f"{key}={server.url}/{path}"]]
                game = GAME | maps | {"scripts/entry.lua": MAP_ENTRY % (name, block)}
                self.assertEqual(self.pack(game, output, *options).stderr, "")
                run = app.run("--app", output / "app", "--size", "40x20", "--screenshot", output / "shot.png")
                self.assertEqual(run.errors, [])
                row = read_png(output / "shot.png")[10]
                self.assertEqual([row[2], row[37]], colors)

    def test_bad_input_names_the_file_and_the_reason_and_leaves_the_output(self):
        output = self.app.folder
        self.pack(GAME, output)
        packed = tree(output)
        cases = [
            ("config.txt", "a=1\nnonsense\n", "line 2 is not KEY=VALUE"),
            ("scripts/broken.lua", "\nlocal = 1", "line:2:"),
            ("bundles/base.bundle/depends.txt", "nowhere", "there is no bundle nowhere"),
            ("bundles/base.bundle/Broken.prefab", "{", ""),
            ("bundles/base.bundle/texts/greeting.bytes", "", "also in the bundle UI/Top"),
            ("bundles/loose.png", "", "lies in no folder"),
            ("resources/Props2/lamp.prefab", "{}", "short name"),
            ("maps/town/map.json", MAP.replace('"width": 2', '"width": 0'), "from 1 to 32767 blocks"),
            ("maps/town/map.json", MAP.replace("[0, 0], ", "", 1), "three points"),
            ("maps/town/map.json", MAP.replace("[6, 2], [7, 2]]", "[6, 2.5], [7, 2]]"), OVER_THE_WALL),
            ("maps/town/map.json", MAP.replace("[6, 6.6], [7, 6.6]", "[7, 6.6], [6, 6.6]"), TWISTED_WALL),
            ("maps/town/map.json", MAP.replace("[6, 2]", "[1e39, 2]", 1), r"/obstacles\[0\]\[0\]\[0\] .*range of a float"),
            ("maps/town/map.json", MAP.replace("[6, 2]]", "[6, -1e39]]", 1), r"/triangles\[0\]\[2\]\[1\] .*range of a float"),
            ("maps/town/map.json", MAP.replace("[1, 1]", "[1, 3.4028236e38]", 1), r"/walkable\[1\] .*range of a float"),
            ("maps/town/1.png", "no picture", ""),
            ("maps/town/3.png", "", "nor a block from 1 to 2"),
            ("files/depends.xml", "", "two sources"),
        ]
        for name, content, reason in cases:
            with self.subTest(name):
                result = self.pack(GAME | {"maps/town/map.json": MAP, name: content}, output)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Ahollin-pack: .*{name.removeprefix('files/')}.*{reason}.*\n\Z")
                self.assertEqual(tree(output), packed)

    def test_a_bad_option_is_named_in_one_line_and_packs_nothing(self):
        output = self.app.folder / "never"
        cases = [(["--set", "nokey"], "KEY=VALUE"), (["--set", "=1"], "KEY=VALUE"), (["--platform", "mac"], "mac")]
        for options, named in cases:
            with self.subTest(options):
                result = self.pack(GAME, output, *options)
                self.assertEqual(result.returncode, 2)
                self.assertRegex(result.stderr, rf"\Ahollin-pack: [^\n]*{named}[^\n]*\n\Z")
                self.assertFalse(output.exists())

    def test_only_a_packed_application_loses_the_files_that_the_source_dropped(self):
        output = self.app.folder
        write_file(output / "app/precious.txt", "")
        self.assertIn("other than a packed application", self.pack(GAME, output).stderr)
        (output / "app/precious.txt").unlink()
        self.pack(GAME | {"files/extra.txt": ""}, output)
        self.pack(GAME, output)
        self.assertEqual([name for name in tree(output) if "extra" in name], ["server/game/Windows/extra.txt"])


if __name__ == "__main__":
    unittest.main()
