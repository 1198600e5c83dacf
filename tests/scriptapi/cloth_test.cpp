/*
 * Dresses a small bone hierarchy through the script helpers and checks which bones, mesh and
 * material the worn renderer ends up with, and what is logged when an outfit does not fit.
 */
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

TEST(HelperModels, ChangesClothOntoTheWearersOwnBones) {
    LogRecorder log;
    // Several nodes are called arm, and the one directly below hero is taken. The node tip exists
    // only under Wing and counts as missing, so that branch is not searched. Unfit outfits leave
    // the worn bones as they were. Once a component tagged Cloth is there, its dic decides
    // instead: arm resolves to leg, and an entry that is no transform gives an empty bone.
    Script().run(R"(
        local function add(name, parent)
            local node = QuarlEngine.SceneObject.New(name).transform
            node:SetParent(parent)
            return node
        end
        local function outfit(...)
            local skin = add("outfit").sceneObject:AddComponent(QuarlEngine.SkinnedMeshRenderer)
            local bones = {}
            for index, name in ipairs({ ... }) do bones[index] = add(name) end
            skin.bones, skin.sharedMesh = bones, QuarlEngine.Mesh.New()
            skin.sharedMaterial = QuarlEngine.Material.New(QuarlEngine.Shader.Find("Diffuse"))
            return skin
        end
        local hero = add("hero")
        add("tip", add("arm", add("Wing", hero)))
        local arm = add("arm", hero)
        add("arm", arm)
        local leg = add("leg", hero)
        local armour = outfit("arm", "leg")
        LuaHelper.ChangeCloth(hero, armour.transform)

        local worn = add("body", hero).sceneObject:AddComponent(QuarlEngine.SkinnedMeshRenderer)
        worn.rootBone = leg
        expect(LuaHelper.GetSkinnedMeshRendererRootBoneTran(hero.sceneObject), leg)
        LuaHelper.ChangeCloth(hero, armour.transform)
        for _, unfit in ipairs({ arm, outfit("leg", "tip").transform, outfit().transform }) do
            LuaHelper.ChangeCloth(hero, unfit)
        end
        LuaHelper.ChangeCloth(hero, nil)
        assert(worn.bones.Length == 2 and worn.bones[0] == arm and worn.bones[1] == leg)
        expect(worn.sharedMesh, armour.sharedMesh)
        expect(worn.sharedMaterial, armour.sharedMaterial)

        local listing = hero.sceneObject:AddComponent(CSLuaComponent)
        listing.luaTag, listing.dic = "Cloth", { arm = leg, leg = "no transform" }
        LuaHelper.ChangeCloth(hero, armour.transform)
        assert(worn.bones.Length == 2 and worn.bones[0] == leg and worn.bones[1] == nil)
    )");
    // The first call finds no renderer on hero yet, then arm has none, then tip is not found. The
    // outfit without bones and the nil outfit log nothing.
    EXPECT_THAT(log.messages(),
                ElementsAre(HasSubstr("myCloth超级错误.模型组件不存在...hero...hero...."),
                            HasSubstr("target超级错误.模型组件不存在...arm..."), HasSubstr("骨骼节点不匹配tip")));
}

}  // namespace
}  // namespace hollin
