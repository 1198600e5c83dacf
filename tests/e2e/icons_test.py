"""The run-time icon atlas, and pictures and GIFs from the web."""

import unittest

from e2e import patch_formats as art
from e2e.client import write_file
from e2e.patch_formats import BLUE, GREEN, RED, png
from e2e.patch_server import PatchTest
from peers.http_peer import Answer

ICONS = """
icons = DynamicAtlas.New("props", 40, 2)
icons.downloadUrl_1, icons.downloadUrl_2, LuaHelper.dynamicAtlas = ONE, TWO, icons
function request(name)
    local answer
    icons:RequestSprite(name, function(code) answer = code end, nil)
    waitUntil(function() return answer end)
    return answer
end
"""


class IconTest(PatchTest):
    def test_icons_are_packed_where_the_device_can_copy_and_exact_either_way(self):
        pictures = [[[(16 * x, 16 * y, 50 * n, 255) for x in range(16)] for y in range(16)] for n in range(5)]
        for n, rows in enumerate(pictures):
            self.server.answer(f"/one/i{n}.png", art.png_of(rows))
        shared = [f"DynamicTexture-{place}" for place in ["0 0 0", "0 18 0", "0 0 18", "0 18 18", "1 0 0"]]
        for can_copy, places in [("true", shared), ("false", [f"i{n} 0 0" for n in range(5)])]:
            run = self.play(f"E.Graphics.supportsCopyTexture = {can_copy}" + ICONS + """
                for n = 0, 4 do
                    expect(request("i" .. n), "")
                    local sprite = show(icons:GetSprite("i" .. n)).sprite
                    print(("at %s %d %d"):format(sprite.texture.name, sprite.rect.x, sprite.rect.y))
                end
            """)
            self.assertEqual(run.after("at "), places)
            self.assertEqual(self.shown(5), pictures)
        self.assertEqual(len(self.server.take_targets()), 5)

    def test_callers_share_a_download_and_may_clear_from_their_callbacks(self):
        self.server.answer("/one/a.png", png(RED))
        self.play(ICONS + """
            local heard = {}
            local function hear(code, value) heard[#heard + 1] = code .. tostring(value) end
            icons:RequestSprite("a", function() error("one caller's fault") end, nil)
            icons:RequestSprite("a", hear, function(sprite) hear("action ", sprite.name) end)
            icons:RequestSprite("a", hear, nil)
            request("a")
            expect(table.concat(heard, ","), "a,action a")
            icons:RequestSprite("a", function(_, sprite) heard = sprite end, nil)
            expect(heard, icons:GetSprite("a"))

            local before = E.Texture.liveCount
            icons:Clear()
            expect(E.Texture.liveCount, before - 1)
            icons:RequestSprite("a", function() icons:Clear() icons:Update() end, nil)
            expect(request("a"), "")
            expect(icons:GetSprite("a"), nil)
            request("a") show(icons:GetSprite("a"))
        """)
        self.assertEqual((self.server.take_targets(), self.shown_colors(1)), (["/one/a.png"], [RED]))

    def test_every_failure_is_answered(self):
        self.server.answer("/one/large.png", png(RED, 41))
        self.server.answer("/one/junk.png", b"junk")
        for path in ["/one/down.png", "/two/down.png", "/one/second.png"]:
            self.server.answer(path, Answer(status=500))
        self.server.answer("/two/second.png", png(RED))
        write_file(self.app.cache / "props/rotten.png", "rotten")
        write_file(self.app.cache / "props/__md5.txt", "rotten|0\n")
        cases = {"large": "3", "none": "7", "down": "8", "junk": "8", "rotten": "8", "../up": "8", "second": ""}
        self.play(ICONS + "".join(f'expect(request("{name}"), "{code}")\n' for name, code in cases.items()) + """
            local again
            icons:RequestSprite("none", function() icons:RequestSprite("none", function(code) again = code end) end)
            waitUntil(function() return again end)
        """)
        self.assertEqual(self.cached("props"), ["__md5.txt", "second.png"])
        self.assertEqual([name for name in self.server.take_targets() if "up" in name or "two/none" in name], [])

    def test_the_check_replaces_changed_icons_also_after_a_clear(self):
        self.server.answer("/one/sword.png", png(RED), png(BLUE))
        self.server.answer("/one/shield.png", png(GREEN))
        listed = art.icon_list({"sword": png(BLUE), "shield": png(GREEN)})
        self.server.answer("/one/__info.unz", b"\0\0\0\1", listed)
        self.play(ICONS + """
            request("sword") icons:Clear() request("shield") icons:Clear()
            icons:CheckUpdate() expect(await(icons), -1)
            icons:CheckUpdate() expect(await(icons), 100)
            expect(icons:Contains("shield") and not icons:Contains("spear"), true)
            request("shield")
            local stand_in = E.Sprite.Create(E.Texture2D.New(1, 1), Rect.New(0, 0, 1, 1), Vector2.zero)
            stand_in.name = "sword"
            local image = show(stand_in)
            image.sceneObject:AddComponent(AtlasName).atlasName = "prop"
            ResourceManager.initTexture(image.sceneObject)
            waitUntil(function() return image.sprite ~= stand_in end)
        """)
        self.assertEqual(self.shown_colors(1), [BLUE])
        self.assertEqual(self.server.take_targets().count("/one/shield.png"), 1)


class WebPictureTest(PatchTest):
    def test_a_gif_shows_its_frames_at_their_delays(self):
        keep, erase, restore = 1, 2, 3
        frames = [(0, "rrr", 10, keep), (1, "g.", 25, restore), (2, "b", 0, erase), (0, "g", 5, keep)]
        self.server.answer("/one/a.GIF", Answer(status=500), art.gif(3, frames))
        run = self.play("""
            local image = show(nil)
            local gif = image.sceneObject:AddComponent(GifTexture)
            frames(2)
            local before = E.Texture.liveCount
            gif:Init(ONE .. "a.GIF", 1, 1)
            waitUntil(function() return image.sprite end)
            for _ = 1, 5 do
                local sprite, letters, start = image.sprite, "", E.Time.frameCount
                for x = 0, 2 do
                    local c = sprite.texture:GetPixel(x, 0)
                    letters = letters .. (c.a == 0 and "." or c.r == 1 and "r" or c.g == 1 and "g" or "b")
                end
                waitUntil(function() return image.sprite ~= sprite end)
                print("frame " .. letters .. " " .. E.Time.frameCount - start)
            end
            gif:Clear()
            expect(E.Texture.liveCount, before)
        """)
        # The script sees the first frame late, so its time counts in the second round. A step is 1/64 s.
        self.assertEqual(run.after("frame ")[1:], ["rgr 16", "rrb 1", "gr. 4", "rrr 7"])

    def test_a_later_picture_wins_and_a_damaged_one_leaves_the_placeholder(self):
        self.server.answer("/one/first.png", png(RED))
        self.server.answer("/one/second.png", Answer(status=500), png(GREEN))
        run = self.play("""
            local gif, other = show(nil).sceneObject:AddComponent(GifTexture), show(nil)
            gif:Init(ONE .. "first.png", 1, 1)
            gif:Init(ONE .. "second.png", 1, 1)
            waitUntil(function() return gif.image.sprite end)
            expect(gif.image.sprite.texture:GetPixel(0, 0).g, 1)
            other.sceneObject:AddComponent(GifTexture):Init(ONE .. "none.gif", 1, 1)
            gif:StartCoroutine(gif:Show("no picture"))
            other:GetComponent(GifTexture):StartCoroutine(other:GetComponent(GifTexture):Show("GIF89a\\1\\0\\1"))
            expect(other.sprite, nil)
        """)
        self.assertEqual(self.shown_colors(1), [GREEN])
        self.assertIn("FormatError: the data is not a GIF, or is damaged", run.errors)


if __name__ == "__main__":
    unittest.main()
