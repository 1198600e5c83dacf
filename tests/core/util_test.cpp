/*
 * Pins down the helper functions that scripts call through Util and UtilTime, from digests and
 * number formats to the hierarchy and calendar time. Most checks run as Lua in a Script, so they
 * cover the conversion of arguments and errors as well as the result. Several results are joined
 * into one string to check them together. Tests that need frames, such as the copy routine and
 * delayed destruction, step them explicitly. The time tests set both the zone and the wall clock
 * first, because nearly every expected value depends on them.
 */
#include "core/util.h"

#include <cstdlib>
#include <ctime>

#include "base/files.h"
#include "core/cs_lua_component.h"
#include "engine/host/clock.h"
#include "support/helpers.h"
#include "support/main_object.h"
#include "support/script.h"

namespace hollin {
namespace {

TEST(Util, DigestsAndEncodingsFollowTheStandards) {
    // A million letters make the file digest work on more than a short text. The same path with an
    // "s" added names no file, which gives the error case.
    replaceFile(scratchPath("million"), std::string(1'000'000, 'a'));
    Script script;
    script.set("million", scratchPath("million"));
    // HashCode multiplies by 31 over UTF-16 units in 32 bits: "abc" is 97 * 961 + 98 * 31 + 99 =
    // 96354, the long word wraps to the lowest int, and the emoji counts as its two surrogates.
    // Decode refuses missing or misplaced padding instead of guessing.
    script.run(R"(
        expect(Util.md5(""), "d41d8cd98f00b204e9800998ecf8427e")
        expect(Util.md5({ 97, 98, 99 }), "900150983cd24fb0d6963f7d28e17f72")
        expect(Util.md5file(million), "7707d6ae4e027c70eea2a935c2296f21")
        fails("md5file() fail, error:", Util.md5file, million .. "s")
        expect(Util.HashCode("abc"), 96354)
        expect(Util.HashCode("polygenelubricants"), -2147483648)
        expect(Util.HashCode("😀"), 0xD83D * 31 + 0xDE00)
        for plain, base64 in pairs({ [""] = "", f = "Zg==", fo = "Zm8=", foo = "Zm9v", ["你好"] = "5L2g5aW9" }) do
            expect(Util.Encode(plain), base64)
            expect(Util.Decode(base64), plain)
        end
        for _, bad in ipairs({ "Zg", "Z===", "Zg=v", "Zm9*", "====" }) do
            fails("not Base64", Util.Decode, bad)
        end
    )");
}

TEST(Util, ConvertsAndShortensNumbers) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; with -7 and 0 for nil
    // this reads "24-70". ClampInt cuts instead, turning -2.9 into -2. The long is given as text
    // because a double cannot hold 2^53 + 1. BinarySearch counts from 0 and returns -1 for a miss.
    // Short forms are cut and never rounded up: 9999999 becomes 999.9万, not 1000万. The hex text
    // drops leading zeros, so 00 80 00 FF becomes 0x8000FF.
    Script().run(R"(
        expect(Util.Int(2.5) .. Util.Int(3.5) .. Util.Int(" -7 ") .. Util.Int(nil), "24-70")
        expect(Util.Long("9007199254740993"), 9007199254740993LL)
        expect(Util.Float(0.125), 0.12)
        fails("too large", Util.Int, 2 ^ 31)
        fails("too large", Util.Long, 0 / 0)
        fails("cannot be converted", Util.Float, {})
        expect(Util.ClampInt(-5, 5, -2.9) .. Util.ClampInt(0, 5, 1e30), "-25")
        assert(Util.IsNumeric("１Ⅷ½7") and not Util.IsNumeric("") and not Util.IsNumeric("1.5"))
        assert(Util.IsNumber("") and not Util.IsNumber("12a") and not Util.IsNumber("１"))
        expect(Util.BinarySearch({ 1, 3, 5, 7 }, 5) .. Util.BinarySearch({ 1, 3 }, 2) .. Util.BinarySearch({}, 2), "2-1-1")
        for number, text in pairs({ [-20000] = "-20000", [9999] = "9999", [10000] = "1万", [12345] = "1.2万",
            [9999999] = "999.9万", [99999999] = "9999万", [100000000] = "1亿", [123456789] = "1.23亿" }) do
            expect(Util.GetFormatNumString(number), text)
        end
        expect(Util.colorToHexString(Color.New(1, 1, 1, 1)), "0xFFFFFFFF")
        expect(Util.colorToHexString(Color.New(0, 0.5, 0, 1)), "0x8000FF")
    )");
    // The top byte is the alpha here, 0x80 = 128. rgbToColor below ignores that byte, 0x7F, and
    // makes the colour opaque.
    EXPECT_EQ(Util::argbToColor(0x80FF0102), (Color32{255, 1, 2, 128}));
    EXPECT_EQ(Util::rgbToColor(0x7F00FF02), (Color32{0, 255, 2, 255}));
}

TEST(Util, CutsPathsAndPrefixesSettings) {
    // Uid keeps what follows the last underscore, or the whole text if there is none: "777" and
    // "8" join to "7778". A relative path starts from the folder of the first file, not from the
    // file itself. The stored key carries a prefix, so the volume has to be read back as
    // morva_volume outside Util.
    Script().run(R"(
        expect(Util.Uid("1001_2002_777") .. Util.Uid("8"), "7778")
        expect(Util.GetRelativePath([[a\b\c.txt]], [[a\d\e.txt]]), "../d/e.txt")
        expect(Util.GetRelativePath([[a\b\c.txt]], "a"), "../")
        expect(Util.GetRelativeAssetPath([[C:\game\Assets\a.png]]), "Assets/a.png")
        expect(Util.filterIP("https://1.2.3.4/a/b") .. Util.filterIP("http://host"), "/a/bhttp://host")
        fails("names no folder", Util.GetPathDirectory, "a")
        assert(Util.isTexture("A.PNG") and not Util.isTexture("png"))
        Util.SetInt("volume", 3)
        expect(QuarlEngine.StoredSettings.GetInt("morva_volume"), 3)
        Util.RemoveData("volume")
        expect(Util.HasKey("volume"), false)
    )");
}

TEST(Util, CopiesABlockAFrameAndNeverOntoTheSource) {
    const std::string source = scratchPath("source");
    const std::string content(3 << 20, 'x');
    replaceFile(source, content);
    GameMain& host = addRoutineHost();
    // One shared element carries the result out of the routine. The two refused copies use it as
    // well and must leave it false.
    const Array<bool> result = {false};
    LogRecorder log;

    // The target is the source under another spelling, so comparing the two texts would not catch
    // it. Both refusals are logged as the routines start, before any frame runs.
    host.startRoutine(Util::copyFileAsync(source, scratchPath("./source"), 1, result));
    host.startRoutine(Util::copyFileAsync(source, scratchPath("none"), 0, result));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("onto itself"), HasSubstr("at least 1")));

    // The folders a/b do not exist yet, so the copy has to make them. With 3 MiB and a block size
    // of 1, the result is still false after three frames and true after the fourth.
    host.startRoutine(Util::copyFileAsync(source, scratchPath("a/b/copy"), 1, result));
    runFrames(3);
    EXPECT_FALSE(result[0]);
    runFrames(1);
    EXPECT_TRUE(result[0]);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 3 MiB.
    EXPECT_TRUE(readTextFile(scratchPath("a/b/copy")) == content);
}

TEST(Util, FindsPointsOfLinesPlanesAndTriangles) {
    // GetTwoLineJD_InPlane takes two points for each line, not a point and a direction. The lines
    // x = z and z = 2 meet at (2, 0, 2), whichever way the second points lie. A ray that leaves
    // the plane gives the zero vector, and a line of two equal points gives that point. The obtuse
    // triangle yields the middle of its longest side, (2, 0), instead of its true centre (2, -1).
    // In the last one the centre's height is 5/6, written as 0.83.
    Script().run(R"(
        local V2, V3 = Vector2.New, Vector3.New
        expect(Util.DisPoint2Line(V3(3, 4, 0), V3(0, 0, 0), V3(1, 0, 0)), 4)
        expect(Util.GetVerticalPosOnLine(V3(3, 4, 0), V3(1, 1, 1), V3(1, 1, 1)), V3(1, 1, 1))
        for _, towards in ipairs({ V3(1, 0, 1), V3(-1, 0, -1) }) do
            for _, along in ipairs({ V3(1, 0, 2), V3(-1, 0, 2) }) do
                expect(Util.GetTwoLineJD_InPlane(V3(0, 0, 0), towards, V3(0, 0, 2), along), V3(2, 0, 2))
            end
        end
        expect(Util.GetPointWithRayAndPlane(V3(0, 10, 0), V3(0, -1, 0), 5), V3(0, 5, 0))
        expect(Util.GetPointWithRayAndPlane(V3(0, 10, 0), V3(0, 1, 0), 5), V3(0, 0, 0))
        expect(Util.GetTriangleExcenter(V2(0, 0), V2(4, 0), V2(1, 1)), V2(2, 0))
        expect(Util.IsObtuseTrangle(V2(0, 0), V2(4, 0), V2(0, 3)), Util.Vector2_Null)
        expect(Util.GetTriangleExcenter(V2(0, 0), V2(4, 0), V2(2, 3)), V2(2, 0.83))
    )");
}

TEST(Util, WalksTheHierarchy) {
    // The search by name goes depth first, so it finds the x inside kept before the x directly
    // under root. Peer starts from the parent of the given transform. The mask 4 is 1 << 2 and
    // spares kept on layer 2 together with its child, but deep, also on layer 2, lies a level
    // lower and still changes: "5205". Cleared children stay counted until the frame has passed.
    Script().run(R"(
        local function add(name, parent, layer)
            local object = QuarlEngine.SceneObject.New(name)
            object.transform:SetParent(parent and parent.transform)
            object.layer = layer or 0
            return object
        end
        local root = add("root")
        local kept, other = add("kept", root, 2), add("x", root)
        local deepKept, deep = add("x", kept), add("y", other, 2)
        expect(Util.FindSceneObject(root.transform, "x"), deepKept)
        expect(Util.Peer(kept.transform, "x/y"), deep)
        Util.ChangeLayer(root, 5, 4)
        expect(root.layer .. kept.layer .. deepKept.layer .. deep.layer, "5205")
        fails("", Util.ChangeLayerWithChildren, root, "no such layer")
        Util.ClearChild(root.transform)
        expect(root.transform.childCount, 2)
        frames(1)
        expect(root.transform.childCount, 0)
    )");
}

TEST(Util, GetsAndReplacesComponentsByType) {
    const Handle<SceneObject> root = SceneObject::create("root");
    const Handle<SceneObject> child = SceneObject::create("child");
    child->transform().setParent(&root->transform(), Keep::LocalPlacement);
    // The second Add puts a new component in place of this one. The old one is gone only after a
    // frame, so the frame must run before the handles are checked.
    const Handle<CSUIBase> old = Util::Add<CSUIBase>(child);
    const Handle<CSUIBase> added = Util::Add<CSUIBase>(Handle(&child->transform()));
    runFrames(1);

    EXPECT_FALSE(old);
    EXPECT_EQ(Util::Get<CSUIBase>(Handle(&root->transform()), "child"), added);
    // The path starts at the component's own object, which is the child itself and has no child of
    // that name.
    EXPECT_FALSE(Util::Get<CSUIBase>(*added, "child"));
    EXPECT_FALSE(Util::Get<CSUIBase>(Handle<Transform>(), "child"));

    Script script;
    script.set("root", root);
    // A nil target quietly gives nil, but a type that cannot be added is an error. Repeated
    // lookups from the object, from its transform and from the transform fetched as a component
    // must all reach the same instance.
    script.run(R"(
        local child = Util.Child(root, "child")
        local added = Util.Add(child.transform, CSLuaComponent)
        expect(Util.Add(nil, CSLuaComponent), nil)
        fails("cannot be added", Util.Add, child, LuaCS)
        fails("cannot be added", Util.Add, child, QuarlEngine.Component)
        frames(1)
        expect(child:GetComponents(CSLuaComponent).Length, 1)
        for _, from in ipairs({ root, root.transform, root:GetComponent(QuarlEngine.Transform) }) do
            expect(Util.Get(from, "child", CSLuaComponent), added)
        end
        expect(Util.Get(root, "child", CSUIBase), nil)
        expect(Util.Get(root, "none", CSLuaComponent), nil)
        expect(Util.Get(nil, "child", CSLuaComponent), nil)
    )");
}

TEST(UtilTime, ConvertsThroughTheLocalZone) {
    // In this notation the sign is reversed, so CST-8 is eight hours ahead of UTC. tzset makes the
    // C library take over the new value.
    setenv("TZ", "CST-8", 1);
    tzset();
    // The clock counts microseconds and stands half a second past 1700000000. The distance to
    // 1700000013 is then -12.5 seconds, which is cut to -12.
    Time::setWallClock(1'700'000'000'500'000);
    // The span from 100 to 90161 is 90061 seconds, one day plus 1:01:01. Every accepted text names
    // the same moment: a bare time takes today's date, a zone in the text is honoured, and the
    // fraction .9 is dropped. A day is shown only beyond 86400 seconds, so exactly 86400 is still
    // 24 hours.
    Script().run(R"(
        expect(tostring(UtilTime.ConvertIntDatetimeBySec(0)), "1970-01-01 08:00:00")
        expect(UtilTime.ConvertIntDatetimeBySec_2(0):ToString("yyyy/M/d H"), "1970/1/1 0")
        expect(UtilTime.long2Datetime(1500):ToString("HH:mm:ss.f"), "08:00:01.5")
        expect(UtilTime.ConvertDateTimeInt(UtilTime.second2Datetime(4102444800)), 4102444800000LL)
        expect(UtilTime.getTimeDisSecondsBySystem(1700000013), -12LL)
        expect(UtilTime.getTimeDisSecondsByTwoTime(5e9, 0), 5000000000LL)
        local span = UtilTime.getTimeSpanByTwoTime(90161, 100)
        expect(tostring(span) .. " " .. span.hours .. " " .. span.totalSeconds, "1.01:01:01 1 90061")
        assert(UtilTime.second2Datetime(100) + span == UtilTime.second2Datetime(90161))
        fails("outside the years", UtilTime.second2Datetime, 9223372036854775807LL)

        for _, text in ipairs({ "2023-11-15 06:13:20", "2023/11/15 6:13:20 AM", "11/15/2023 6:13:20", "6:13:20",
            "2023年11月15日 06:13:20", "2023-11-14T22:13:20.9Z", "2023-11-14T17:13:20-05:00" }) do
            expect(UtilTime.ConvertStringToLong(text), 1700000000000LL)
        end
        for _, text in ipairs({ "", "soon", "2023-02-29", "2023-11-15 24:00", "2023-11-15 6:13 x" }) do
            fails("is not a date", UtilTime.format2DateTime, text)
        end
        for seconds, text in pairs({ [3599] = "小于1小时", [7200] = "2小时", [86400] = "24小时", [86401] = "1天" }) do
            expect(UtilTime.convertTimeShow2(seconds), text)
        end
    )");
}

TEST(UtilTime, FollowsTheZonesRulesAtEachMoment) {
    // London kept summer time through the winter of 1970, and now sets its clocks back at the end of October.
    ASSERT_TRUE(fileExists("/usr/share/zoneinfo/Europe/London"));
    setenv("TZ", "Europe/London", 1);
    tzset();
    Time::setWallClock(1'700'000'000'000'000);
    // ConvertIntDatetimeBySec_2 lies eight hours behind the local reading, whatever the zone. The
    // skipped half past one in March is taken with the winter offset, as 01:30 UTC. Differences
    // count real seconds, so the change of offset between July and November adds no hour:
    // 1700000000 - 1690000000 is exactly 10000000.
    Script().run(R"(
        for _, row in ipairs({ { 0, "1970-01-01 01:00:00", "1969-12-31 17:00:00" },
                               { 1690000000, "2023-07-22 05:26:40", "2023-07-21 21:26:40" },
                               { 1700000000, "2023-11-14 22:13:20", "2023-11-14 14:13:20" } }) do
            local seconds, wallClock, eightHoursEarlier = unpack(row)
            expect(tostring(UtilTime.ConvertIntDatetimeBySec(seconds)), wallClock)
            expect(tostring(UtilTime.long2Datetime(seconds * 1000)), wallClock)
            expect(tostring(UtilTime.ConvertIntDatetimeBySec_2(seconds)), eightHoursEarlier)
            expect(UtilTime.dateTime2Second(UtilTime.second2Datetime(seconds)), seconds)
            expect(UtilTime.ConvertStringToLong(wallClock), seconds * 1000LL)
        end
        -- Half past one comes twice on the day the clocks go back, and never on the day they go forward.
        expect(UtilTime.ConvertStringToLong("2023-10-29 01:30:00"), 1698539400000LL)
        expect(UtilTime.ConvertStringToLong("2023-03-26 01:30:00"), 1679794200000LL)

        expect(UtilTime.getTimeDisSecondsByTwoTime(1700000000, 1690000000), 10000000LL)
        expect(UtilTime.getTimeDisSecondsBySystem(1690000000), 10000000LL)
        expect(UtilTime.getTimeSpan2Current(1698543000).totalSeconds, 1457000)
    )");
}

TEST(UtilTime, ATimeMadeFromATimestampKeepsWhichOfTheTwoEqualReadingsItIs) {
    // London's clocks went back from 02:00 to 01:00 on 2023-10-29, so they showed 01:30 at both of these moments.
    setenv("TZ", "Europe/London", 1);
    tzset();
    // The clock stands at the later of the two moments, 3600 seconds after the first, so
    // DateTime.now must give the later one too. The extra 999 milliseconds in the loop must vanish
    // without changing the second.
    Time::setWallClock(1'698'543'000'000'000);
    Script().run(R"(
        for _, seconds in ipairs({ 1698539400, 1698543000 }) do
            local time = UtilTime.ConvertIntDatetimeBySec(seconds)
            expect(tostring(time), "2023-10-29 01:30:00")
            expect(UtilTime.dateTime2Second(time), seconds)
            expect(UtilTime.ConvertDateTimeInt(UtilTime.long2Datetime(seconds * 1000 + 999)), seconds * 1000LL)
        end
        expect(UtilTime.dateTime2Second(QuarlEngine.DateTime.now), 1698543000LL)
        -- A time read from text is a reading of the clock, and stands for the earlier moment.
        for _, text in ipairs({ "2023-10-29 01:30:00", "2023-10-29T01:30:00Z" }) do
            expect(UtilTime.dateTime2Second(UtilTime.ConvertStringToDateTime(text)), 1698539400LL)
        end
    )");
}

}  // namespace
}  // namespace hollin
