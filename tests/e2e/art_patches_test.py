"""Art patch packages: what is fetched and stored, how failures are reported, and the atlases that come of them."""

import json
import shutil
import unittest

from e2e import patch_formats as art
from e2e.client import write_file
from e2e.formats import text_pairs
from e2e.patch_formats import BLUE, GREEN, RED, YELLOW, Package, page
from e2e.patch_server import PatchTest, StaticServer
from peers.http_peer import Answer

HEAD = "bytes=0-20480"


def packed(name, base="one"):
    return f"/{base}/{name}/Windows.unz"


class PackageTest(PatchTest):
    def ranges(self):
        return [(request.target, request.range) for request in self.server.take_requests()]

    def test_only_what_has_changed_is_fetched(self):
        files = {"shop-0": page("ui/shop", 0, {"Buy": RED, "sell": GREEN}), "old-0": page("old", 0, {"old": RED})}
        files["uidata"] = art.interface_texts({"shop": "{}"})
        sprites = {"buy": "ui/shop-0", "sell": "ui/shop-0"}
        plain = Package(files, sprites)
        locked = Package({"fx-0": page("fx", 0, {"spark": BLUE})}, {"spark": "fx-0"}, "sesame")
        self.server.answer(packed("plain"), plain.data)
        self.server.answer(packed("locked"), locked.data)
        script = """
            expect(update("plain\\n\\nlocked,sesame," .. ONE:sub(1, -2) .. "\\nplain,again"), 100)
            print("bytes " .. M.sumSize .. " " .. M.downloadSize)
            show(M.GetSprite("UI/Shop/Sell.png")) show(M.GetSpriteByName("Spark")) show(M.GetSpriteByName("buy"))
            M.LoadAllJsons()
            expect(M.GetJson("shop") .. M.GetUIMyPatch().patchName, "{}plain")
            expect(M.GetSprite("sell") or M.GetSpriteByName("") or M.GetJson("none"), nil)
        """
        heads = [(packed("plain"), HEAD), (packed("locked"), HEAD)]

        self.assertEqual(self.play(script).after("bytes "), ["{0} {0}".format(plain.size + locked.size)])
        bodies = [(packed("plain"), each) for each in plain.ranges.values()]
        self.assertEqual(self.ranges(), heads + bodies + [(packed("locked"), locked.ranges["fx-0"])])
        self.assertEqual(self.shown_colors(3), [GREEN, BLUE, RED])
        record = text_pairs({name: art.md5(data) for name, data in plain.files.items()})
        self.assertEqual((self.app.cache / "res2d/plain/__md5.unz").read_bytes(), record)

        self.assertEqual(self.play(script).after("bytes "), ["0 0"])
        self.assertEqual(self.ranges(), heads)

        del files["old-0"]
        plain = Package(files | {"shop-0": page("ui/shop", 0, {"buy": RED, "sell": YELLOW})}, sprites)
        self.server.answer(packed("plain"), plain.data)
        (self.app.cache / "res2d/locked/fx-0.unz").unlink()
        self.play(script)
        bodies = [(packed("plain"), plain.ranges["shop-0"]), (packed("locked"), locked.ranges["fx-0"])]
        self.assertEqual(self.ranges(), heads + bodies)
        self.assertEqual(self.shown_colors(3), [YELLOW, BLUE, RED])
        self.assertEqual(self.cached("res2d/plain"), ["__md5.unz", "__sprites.unz", "shop-0.unz", "uidata.unz"])

        self.play('expect(M.LoadMyPatchFromLocal("plain"):GetJson("shop"), "{}") show(M.GetSpriteByName("sell"))')
        self.assertEqual((self.ranges(), self.shown_colors(1)), ([], [YELLOW]))

    def test_a_package_installs_alike_from_a_server_that_honours_ranges_and_from_one_that_ignores_them(self):
        files = {"shop-0": page("ui/shop", 0, {"buy": RED}), "fx-0": page("fx", 0, {"spark": BLUE})}
        package = Package(files, {"buy": "ui/shop-0", "spark": "fx-0"})
        write_file(self.app.folder / "static/p/Windows.unz", package.data)
        static = self.enterContext(StaticServer(self.app.folder / "static"))
        self.server.answer(packed("p"), package.data)
        record = text_pairs({name: art.md5(data) for name, data in package.files.items()})
        for title, base in [("206", f"{self.server.url}/one/"), ("200", f"{static.url}/")]:
            with self.subTest(title):
                shutil.rmtree(self.app.cache / "res2d", ignore_errors=True)
                script = f'expect(update("p,,{base}"), 100) show(M.GetSpriteByName("buy")) show(M.GetSpriteByName("spark"))'
                run = self.play(script + 'print("bytes " .. M.sumSize .. " " .. M.downloadSize)')
                self.assertEqual(run.after("bytes "), ["{0} {0}".format(package.size)])
                self.assertEqual(self.shown_colors(2), [RED, BLUE])
                self.assertEqual((self.app.cache / "res2d/p/__md5.unz").read_bytes(), record)

    def test_failures(self):
        good, locked = Package({"a": b"A"}), Package({"a": b"A"}, password="sesame")
        down, damaged = Answer(status=500), good.data[:-1] + b"?"
        elsewhere = Answer(b"?", status=206, headers={"Content-Range": f"bytes 0-0/{len(good.data)}"})
        digests = f"{art.md5(good.files['a'])}/{art.md5(damaged[-good.size:])}"
        mismatch, wrong = "补丁包版本不匹配：version=", "补丁包密码错误：version=1,ONE, status=-13"
        unwritable = self.app.cache / "res2d/unwritable/a.unz"
        write_file(unwritable / "file", "")
        # The list's line, the answers of both bases, the status of the walk and of the package, and the message.
        cases = [
            ("primary", [down], [good.data], 100, 100, ""),
            ("both", [down], [down], -1, -1, "down:TWO, status=-1"),
            ("body", [good.data, down], [down], -3, -3, ""),
            ("overlong", [Answer(good.data, status=206)], [Answer(good.data, status=206)], -3, -3, ""),
            ("elsewhere", [good.data, elsewhere], [elsewhere], -3, -3, ""),
            ("md5", [damaged], [good.data], -1, -2, f"verify: name=a MD5={digests},url=ONE"),
            ("nopassword", [locked.data], [], -1, -12, "补丁包需要密码：version=1,ONE, status=-12"),
            ("password,sesam", [locked.data], [], -1, -13, wrong),
            ("garbled,sesame", [art.encrypted_head(b"\x7f\0\0\0", "sesame")], [], -1, -13, wrong),
            ("cut", [good.data[:20]], [], -1, -14, mismatch + "0,ONE, status=-14"),
            ("inner", [art.blob(b"\0\7")], [], -1, -11, mismatch + "7,ONE, status=-11"),
            ("future", [b"\2"], [], -1, -14, mismatch + "2,ONE, status=-14"),
            ("unwritable", [good.data], [], -1, -1, f"save:{unwritable}:1"),
            ("escape", [Package({"../../../evil": b"E", "a": b"A"}).data], [], 100, 100, ""),
        ]
        self.server.answer(packed("last"), good.data)
        expected = []
        script = """
            GameConfig.DebugMode = true
            -- A walk overwrites the code of a package that fails with a message.
            function statusAlone(name)
                local patch = M.GetMyPatch(name)
                GameMain.instance:StartCoroutine(patch.sumSize == 0 and patch:CheckUpdate2() or patch:DoDownload2())
                return await(patch)
            end"""
        for line, first, second, walk, status, message in cases:
            name = line.split(",")[0]
            for base, answers in [("one", first), ("two", second)]:
                self.server.answer(packed(name, base), *answers)
                message = message.replace(base.upper(), self.server.url + packed(name, base))
            # The registry keeps the message of a failed download until its videos are set anew.
            script += f"""
                M.InitPatchVideos("")
                update("{line}\\n../../evil\\nlast")
                print("case " .. M.updateStatus .. " " .. statusAlone("{name}") .. " " .. M.errorMsg)"""
            expected.append(f"{walk} {status} {message}")
        write_file(self.app.folder / "precious.unz", "")
        write_file(self.app.cache / "res2d/escape/__md5.unz", text_pairs({"../../../precious": ""}))

        run = self.play(script)
        self.assertEqual(run.after("case "), expected)
        self.assertIn("password,***", run.log)
        self.assertNotIn("sesam", run.log)
        self.assertEqual([path.name for path in self.app.folder.rglob("[ep][vr]*.unz")], ["precious.unz"])
        self.assertEqual([name for name in self.server.take_targets() if "evil" in name or "two/md5" in name], [])
        self.assertEqual(self.cached("res2d/md5") + self.cached("res2d/escape"), ["__md5.unz", "__sprites.unz", "a.unz"])

    def test_the_list_keeps_the_resident_package_and_bears_releases_during_a_walk(self):
        for name in "abc":
            self.server.answer(packed(name), Package({"f": b"F", "needs-no-request": b""}).data)
        self.play("""
            expect(update(""), 100)
            expect(update("a\\nb"), 100)
            M.loggerName = "a"
            local b = M.GetMyPatch("b")
            expect(update("a\\nb"), 100)
            M.ReleaseMyPatch("a")
            local all = M.GetAllMyPatchs()
            expect(all.Length, 2) expect(all[0], b) expect(all[1].updateStatus, 1000)
            expect(M.myPatches[0], b) expect(M.curMyPatch, b) expect(M.myPatcheVideos.Length, 0)
            M.CheckUpdate("b\\nc")
            M.ReleaseMyPatch("b") M.ReleaseMyPatch(M.GetMyPatch("c"))
            b, all = nil, nil
            collectgarbage()
            expect(await(M), 100)
            M.Init(true)
            expect(update("nowhere"), -1)
        """)
        self.assertEqual(self.server.take_targets(), [packed(name) for name in "ababbb"])

    def test_audio_and_videos(self):
        sounds = art.zipped({"music/town.ogg": "town", "../evil.ogg": ""})
        self.server.answer("/one/a__audio.txt", f"# version=0\r\n=x\r\nversion=7\r\nsize={len(sounds) - 1}\r\n".encode())
        twice = art.zipped({"x.ogg": "", "y/x.mp3": ""})
        self.server.answer("/one/a__audio.zip", Answer(status=500), sounds + bytes(1 << 20), twice, sounds)
        self.server.answer("/two/intro.mp4", b"intro")
        self.server.answer("/one/later.mp4", b"later")
        write_file(self.app.cache / "videos/later.mp4", "stale copy")
        run = self.play("""
            expect(update("a__audio"), -3)
            expect(update("a__audio"), -3)
            expect(update("a__audio"), -1)
            expect(update("a__audio"), 100)
            print("got " .. M.getAudioPath("town") .. " " .. M.sumSize)
            M.InitPatchVideos(("1 %sintro.mp4,%sintro.mp4 1\\r2 %slater.mp4 0\\n3 %s.. 1"):format(ONE, TWO, ONE, ONE))
            expect(update("a__audio"), 100)
            expect(M.sumSize .. M.downloadSize .. M.getPatchVideo("2").patchName, "55later.mp4")
            expect(M.getPatchVideo("3") or M.getAudioPath("evil"), nil)
            M.InitPatchVideos("4 " .. ONE .. "gone.mp4 1")
            expect(update(""), -1)
            print("got " .. M.errorMsg)
        """)
        town = self.app.cache / "res2d/a__audio/music/town.ogg"
        # The version text gives the archive's size a byte short, which the size's margin allows for.
        self.assertEqual(run.after("got ")[0], f"{town} {len(sounds) - 1}")
        self.assertRegex(run.after("got ")[1], r"^down:/?one/gone.mp4, status=-1$")
        self.assertEqual((town.read_text(), self.cached("videos")), ("town", ["intro.mp4"]))
        self.assertEqual(self.server.take_targets().count("/one/gone.mp4"), 2)


class AtlasTest(PatchTest):
    def test_three_pages_play_in_name_order_and_are_released_by_tag(self):
        frames = [{"f3": BLUE}, {"f1": RED}, {"f2": GREEN}]
        pages = {f"run-{n}": page("hero/run", n, colors, f"0|1|2|8|{n}|1|-3.5|4") for n, colors in enumerate(frames)}
        self.server.answer(packed("p"), Package(pages | {"run-4": b"beyond a gap"}).data)
        body = {"name": "Body", "components": [{"type": "SpriteRenderer"}, {"type": "MyAnimator"}]}
        self.app.resources = {"Fx.prefab": json.dumps({"name": "Fx", "children": [body]}), "filelist.txt": "fx\nFx\n"}
        self.play("""
            update("p")
            local image = show(nil)
            frames(2)
            local before = E.Texture.liveCount
            M.gcTag, M.cullDelay, E.Time.timeScale = "fight", 0.25, 0
            image.sceneObject:AddComponent(MyAnimator):Init("run", true)
            expect(E.Texture.liveCount, before + 3)
            expect(image.transform.anchoredPosition.x .. " " .. image.transform.localScale.x, "-3.5 2")
            for _, name in ipairs({ "f1", "f2", "f3", "f1" }) do
                frames(4) expect(image.sprite.name, name) frames(5)
            end
            E.Time.timeScale = 1

            expect(M.CreateAnimator("Fx", "walk", nil, false), nil)
            local body = M.CreateAnimator("Fx", "run", nil, true).transform:Find("Body")
            expect(("%g %g %g"):format(body.localPosition.x, body.localPosition.y, body.localScale.x), "-19.5 -12 200")

            M.gcTag = nil
            pause(0.5) M.gcAtlas("town")
            M.gcAtlas("fight") pause(0.1) M.gcAtlas("town")
            expect(E.Texture.liveCount, before + 3)
            pause(0.2) M.gcAtlas("town")
            expect(E.Texture.liveCount, before)
            M.GetMyAtlas("run") M.GetMyPatch("p"):Release("run")
            expect(E.Texture.liveCount, before)
        """)

    def test_a_released_page_is_blank_until_it_is_loaded_again(self):
        files = {"bag-0": page("bag", 0, {"a": RED, "b": GREEN}, "1")}
        self.server.answer(packed("p"), Package(files, {"a": "bag-0", "b": "bag-0"}).data)
        self.play("""
            update("p")
            local a, b = M.GetSprite("bag/a"), M.GetSprite("bag/b")
            M.ReleaseSprite(a)
            expect(b.texture, nil)
            show(M.GetSprite("bag/a")) show(M.GetSprite("bag/b"))
            local atlas = M.GetMyAtlas("bag")
            expect(atlas.spriteList.Length .. atlas.textureList.Length .. atlas.textureList[0].texture2d.name, "21p/bag-0")
        """)
        self.assertEqual(self.shown_colors(2), [RED, GREEN])

    def test_a_damaged_page_registers_nothing(self):
        headers = {
            "format": "2|1|0|99|format|0|0",
            "pixels": "2|2|0|5|pixels|0|0",
            "skip": "2|1|9|5|skip|0|0",
            "outside": "2|1|0|5|outside|0|0\nin|0|0|1|1|\nout|1|0|2|1|",
            "twice": "2|1|0|5|twice|0|0\ns|0|0|1|1|\nS|1|0|1|1|",
            "fields": "2|1|0|5|fields|0|0|1|2",
            "scale": "2|1|0|5|scale|0|0|0|0|1|1|0",
        }
        files = {name + "-0": art.page_file(header, bytes(8)) for name, header in headers.items()}
        files["fine-0"] = art.page_file("2|1|0|5|fine|0|0|0|0|1|1|0.5\ns|0|0|2|1|1,0,0.5,0", bytes(8))
        self.server.answer(packed("p"), Package(files).data)
        self.play(f"""
            update("p")
            local before = E.Texture.liveCount
            for name in ("{" ".join(headers)}"):gmatch("%S+") do
                expect(pcall(M.GetMyAtlas, name) or pcall(M.GetMyAtlas, name), false)
            end
            expect(E.Texture.liveCount, before)
            local sprite = M.LoadMyPatchFromLocal("p"):GetSpriteByName("s")
            expect(sprite.pixelsPerUnit .. " " .. sprite.border.z, "200 0.5")
        """)


class BundlePatchTest(PatchTest):
    def test_sprite_atlas_patches(self):
        def bundle(color):
            atlas = json.dumps({"texture": "dot", "sprites": [{"name": "star"}]})
            return art.zipped({"dot.png": art.png(color), "stars.spriteatlas": atlas})

        bundles = {"new": bundle(RED), "old": bundle(BLUE), "bad": b"listed", "long": bundle(GREEN)}
        # "old" is listed a byte short, which the margin of a listed size allows for.
        lines = [f"{name}|{art.md5(data)}|{len(data) - (name == 'old')}\r\n" for name, data in bundles.items()]
        unsized = b"listed with a size of 0"
        lines.append(f"unsized|{art.md5(unsized)}|0\n")
        self.server.answer("/two/Windows/patch_Windows.txt", ("".join(lines) + "short|line\n../up|0|1").encode())
        self.server.answer("/one/Windows/res/new.unz", bundles["new"])
        self.server.answer("/two/Windows/res/old.unz", bundles["old"])
        self.server.answer("/one/Windows/res/bad.unz", b"served", Answer(status=500))
        # Past the margin that a listed size leaves.
        self.server.answer("/one/Windows/res/long.unz", bundles["long"] + bytes((1 << 20) + 1))
        self.server.answer("/one/Windows/res/unsized.unz", unsized)
        self.app.resources = {"own.spriteatlas": '{"sprites": []}', "filelist.txt": "own\nown\n"}
        self.play(f"""
            local U = PatchResUpdator
            local function fetch(names)
                U.CheckUpdate(names)
                if await(U) == 100 then U.DoDownload() end
                return await(U)
            end
            U.downloadUrl_1 = ONE
            expect(fetch("new") .. U.errorMsg, "-1down:" .. ONE .. ", status=-1")
            U.loadAtlas() expect(await(U), 100)
            U.downloadUrl_2 = TWO
            expect(fetch("bad") .. fetch("bad") .. U.errorMsg, "-2-3")
            expect(fetch("long") .. U.errorMsg, "-3")
            expect(fetch("unsized"), 100)
            expect(fetch("new|1\\nold\\n../up\\nunlisted\\n"), 100)
            expect(U.downloadSize, {len(bundles["new"]) + len(bundles["old"])})
            expect(fetch("new\\nold") .. U.sumSize, "1000")
            U.loadAtlas() expect(await(U), 100)
            expect(PatchAtlas.GetSprites("").Length, 2)
            show(ResourceManager.getSprite("own", "star"))
        """)
        self.assertEqual(self.shown_colors(1), [RED])
        self.assertEqual(self.cached("patches"), ["patches.txt", "res/new.unz", "res/old.unz", "res/unsized.unz"])


if __name__ == "__main__":
    unittest.main()
