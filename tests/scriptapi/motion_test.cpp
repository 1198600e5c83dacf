/*
 * Drives the tween, fade and transform helpers from Lua and compares the values they leave behind.
 * Time moves only when a script calls frames, and sixty frames make one second, so the expected
 * values can be worked out by hand. The tween tests also record the log, because an error inside a
 * running tween would not otherwise fail the script. The value tests need no frames and check the
 * numbers that cross between Lua and C++.
 */
#include "support/helpers.h"
#include "support/main_object.h"
#include "support/script.h"

namespace hollin {
namespace {

// The first leg starts from where the mover stands, not from the first number: it goes from 10 to
// 6 and has slowed down by the end, so half a second in it has covered three quarters of the way
// and reads 7. After that it turns at 0 and 6, one second for each leg. The parent stands at 100
// so that mixing up world and local places would show. With ease 1 the motion is even: a quarter
// of a second takes 100 to 75.
TEST(HelperTweens, PingPongsUntilTheTransformEnds) {
    LogRecorder log;
    Script().run(R"(
        local parent = QuarlEngine.SceneObject.New().transform
        parent.position = Vector3.New(100, 100, 100)
        for _, axis in ipairs({ "x", "y", "z" }) do
            for member, place in pairs({ doPingPong = "position", doLocalPingPong = "localPosition" }) do
                local mover = QuarlEngine.SceneObject.New().transform
                mover:SetParent(parent)
                mover[place] = Vector3.New(10, 10, 10)
                LuaHelper[member .. axis:upper()](mover, 0, 6, 1)
                frames(30)
                expect(mover[place][axis], 7)
                for index, turn in ipairs({ 6, 0, 6 }) do
                    frames(index == 1 and 30 or 60)
                    local expected = Vector3.New(10, 10, 10)
                    expected[axis] = turn
                    expect(mover[place], expected)
                end
                QuarlEngine.Object.Destroy(mover.sceneObject)
            end
        end

        local tween = QuarlEngine.Tween.MoveX(parent, 0, 1)
        LuaHelper.SetEase(tween, 1)
        frames(15)
        expect(parent.position.x, 75)
        assert(not pcall(LuaHelper.SetEase, tween, 99))
        LuaHelper.doPingPongY(parent, 0, 1, 0)
        frames(60)
    )");
    // Each mover is destroyed while its endless tween still runs, and the last tween has a
    // duration of zero; neither may log an error or hang the frames.
    EXPECT_THAT(log.errors(), IsEmpty());
}

// Each case holds start, finish, duration, and the fewest and most callbacks allowed. A duration
// of zero, or equal ends, must give exactly one call with the finish value. In the sprite part,
// the inactive child keeps its alpha of 1 and the destroyed renderer must not upset the fade of
// the others. The last 150 frames outlast the two-second fade, so an older fade that was still
// running would have left the alpha at 0.
TEST(HelperTweens, GradualValuesArriveAndEnd) {
    addRoutineHost();
    LogRecorder log;
    Script().run(R"(
        for _, case in ipairs({ { 0, 60, 1, 55, 61 }, { 3, 9, 0, 1, 1 }, { 4, 4, 1, 1, 1 } }) do
            local start, finish, duration, fewest, most = unpack(case)
            local values = {}
            LuaHelper.floatGradual(start, finish, duration, function(value) table.insert(values, value) end)
            frames(90)
            expect(values[#values], finish)
            assert(#values >= fewest and #values <= most, #values)
        end

        local function addSprite(parent)
            local renderer = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.SpriteRenderer)
            renderer.transform:SetParent(parent and parent.transform)
            renderer.color = Color.New(1, 0, 0, 1)
            return renderer
        end
        local root = addSprite()
        local child, hidden, doomed = addSprite(root), addSprite(root), addSprite(root)
        hidden.sceneObject:SetActive(false)
        LuaHelper.SpriteRendererAlphaGradual(root.sceneObject, 1, 0, 1)
        QuarlEngine.Object.Destroy(doomed)
        frames(30)
        assert(math.abs(child.color.a - 0.5) < 0.05)
        frames(40)
        expect(root.color, Color.New(1, 0, 0, 0))
        expect(hidden.color.a, 1)

        -- A fade takes over from one that still runs on the same object, rather than fighting it to its end.
        LuaHelper.SpriteRendererAlphaGradual(root.sceneObject, 1, 0, 2)
        frames(15)
        LuaHelper.SpriteRendererAlphaGradual(root.sceneObject, 0, 1, 0.25)
        frames(150)
        expect(root.color.a, 1)
        LuaHelper.SpriteRendererAlphaGradual(nil, 1, 0, 1)
    )");
    // This single entry comes from the call with nil, which logs instead of raising. Exact
    // matching also proves that the earlier fades logged nothing.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("spriteParentObj==null")));
}

// The parent is moved and turned by 90 degrees so that world and local values differ: a local
// rotation of one therefore faces right. The getters take placeholder numbers and return the real
// ones, which is why 7s go in for an absent target and zeros must come out. SetLocalScaleOne gives
// a scale of one through the object but zero through the transform. The absent list is walked by
// index because ipairs would stop at the nil.
TEST(HelperValues, ReadsAndWritesTransformsAsNumbers) {
    Script().run(R"(
        local parent = QuarlEngine.SceneObject.New().transform
        parent.position, parent.eulerAngles = Vector3.New(1, 1, 1), Vector3.New(0, 90, 0)
        local object = QuarlEngine.SceneObject.New()
        local transform = object:AddComponent(QuarlEngine.RectTransform)
        transform:SetParent(parent)
        for _, target in ipairs({ object, transform }) do
            LuaHelper.SetPos(target, 4, 5, 6)
            expect(transform.position, Vector3.New(4, 5, 6))
            expect(Vector3.New(LuaHelper.GetPos(target, 0, nil, 0)), Vector3.New(4, 5, 6))
            LuaHelper.SetLocalEulerAngles(target, 10, 20, 30)
            expect(Vector3.New(LuaHelper.GetLocalEulerAngles(target, 0, 0, 0)), Vector3.New(10, 20, 30))
            LuaHelper.SetRot(target, 0, 0, 0.6, 0.8)
            expect(Vector4.New(LuaHelper.GetRot(target, 0, 0, 0, 0)), Vector4.New(0, 0, 0.6, 0.8))
            LuaHelper.SetRotOne(target)
            expect(transform.forward, Vector3.forward)
            LuaHelper.SetLocalRotOne(target)
            expect(transform.forward, Vector3.right)
            transform.localScale = Vector3.New(2, 2, 2)
            LuaHelper.SetLocalScaleOne(target)
            expect(transform.localScale, target == object and Vector3.one or Vector3.zero)
            transform.position = Vector3.zero
        end

        QuarlEngine.Object.DestroyImmediate(object)
        local absent = { object, transform, nil }
        for index = 1, 3 do
            LuaHelper.SetPos(absent[index], 1, 2, 3)
            expect(table.concat({ LuaHelper.GetPos(absent[index], 7, 7, 7) }), "000")
            expect(table.concat({ LuaHelper.GetRot(absent[index], 7, 7, 7, 7) }), "0000")
        end
        fails("invalid arguments to method: LuaHelper.SetPos", LuaHelper.SetPos, "role", 1, 2, 3)
    )");
}

// The low half counts as unsigned: 1 and -1 make 4294967296 + 4294967295 = 8589934591. Colours put
// alpha first, so 80 becomes 128 / 255 and 33 becomes 51 / 255 = 0.2.
TEST(HelperValues, ConvertsWhatLuaCannot) {
    Script().run(R"(
        assert(LuaHelper.genLong(1, -1) == 8589934591LL and LuaHelper.genLong(-1, 0) == -4294967296LL)
        expect(LuaHelper.Xor(-1, 5), -6)
        expect(LuaHelper.defineColor("80FF3300"), Color.New(1, 0.2, 0, 128 / 255))
        fails("AARRGGBB", LuaHelper.defineColor, "green")
    )");
}

}  // namespace
}  // namespace hollin
