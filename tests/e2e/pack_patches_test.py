"""The client reads the art patches and icons that hollin-pack writes."""

import json
import subprocess
import unittest

from e2e.client import binary, write_file
from e2e.patch_formats import BLUE, GREEN, RED, YELLOW, png
from e2e.patch_server import PatchTest

SOURCE = {
    "config.txt": "",
    "patches/town/UI/Shop.atlas/Buy.png": png(RED),
    "patches/town/UI/Shop.atlas/settings.txt": "border.Buy=1,2,3,4",
    "patches/town/uidata/shop.json": "{}",
    "patches/hero/password.txt": "sesame\n",
    "patches/hero/run.atlas/1.png": png(RED),
    "patches/hero/run.atlas/2.png": png(GREEN),
    "patches/hero/run.atlas/settings.txt": "pageSize=16\nframeSpeed=25\noffset=1.5,-2",
    "patches/a__audio/music/town.ogg": "town",
    "patches/intro.mp4": "intro",
    "icons/sword.png": png(BLUE),
    "atlas-patches/fix.bundle/dot.png": png(YELLOW),
    "atlas-patches/fix.bundle/stars.spriteatlas": json.dumps({"texture": "dot", "sprites": [{"name": "star"}]}),
}


class PackPatchesTest(PatchTest):
    def pack(self, files):
        folder = self.new_app().folder
        for name, content in files.items():
            write_file(folder / "source" / name, content)
        self.server.folder = (folder / "server").resolve()
        return subprocess.run([binary("hollin-pack"), folder / "source", folder], capture_output=True, text=True).stderr

    def test_every_kind_reaches_the_screen(self):
        self.assertEqual(self.pack(SOURCE), "")
        self.play("""
            local root = ONE:gsub("one/$", "")
            M.downloadUrl_1 = root .. "patches"
            M.InitPatchVideos("1 " .. root .. "patches/intro.mp4 1")
            expect(update("town\\nhero,sesame\\na__audio"), 100)
            expect(M.downloadSize, M.sumSize)
            M.LoadAllJsons()
            expect(M.GetJson("shop") .. M.getAudioPath("town"):sub(-14), "{}music/town.ogg")
            expect(show(M.GetSprite("ui/shop/buy")).sprite.border.w, 4)
            local run = M.GetMyAtlas("run")
            expect(("%d %d %g"):format(run.textureList.Length, run.frameSpeed, run.offsetX), "2 25 1.5")
            show(run.spriteList[1].sprite)

            local icons, U = DynamicAtlas.New("props", 64, 2), PatchResUpdator
            icons.downloadUrl_1, U.downloadUrl_1, LuaHelper.dynamicAtlas = root .. "icons/", root, icons
            icons:CheckUpdate() await(icons)
            expect(icons:Contains("sword"), true)
            icons:RequestSprite("sword", nil, show)
            waitUntil(function() return icons:GetSprite("sword") end)

            U.CheckUpdate("fix") await(U) U.DoDownload() await(U) U.loadAtlas() await(U)
            show(PatchAtlas.GetSprite("star"))
        """)
        self.assertEqual(self.shown_colors(4), [RED, GREEN, BLUE, YELLOW])

    def test_bad_input_is_named(self):
        cases = [
            ("patches/town/stray.png", png(RED), "stray.png: the file lies neither"),
            ("patches/town/a.atlas/b.png", "junk", "b.png: the data is not"),
            ("patches/town/other/shop.atlas/b.png", png(RED), "another atlas of the package has this name"),
            ("patches/hero/run.atlas/3.png", png(RED, 17), "run.atlas: the picture 3 is larger"),
            ("patches/hero/run.atlas/settings.txt", "speed=1", "settings.txt: cannot set speed"),
            ("patches/a__audio/town.mp3", "", "another sound"),
            ("icons/junk.png", "junk", "junk.png: an icon must be"),
        ]
        for name, content, message in cases:
            self.assertIn(message, self.pack(SOURCE | {name: content}))


if __name__ == "__main__":
    unittest.main()
