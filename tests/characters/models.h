/*
 * Provides the model files and the Lua helpers that the model tests share. `addModelResources`
 * registers a mesh, a material, a controller and two prefabs that refer to one another by name,
 * and `newModel` in the script instantiates the first prefab and returns its animator. The
 * resources must therefore be added before a script calls `newModel`. The listener replaces the
 * global `EventManager`, so a test that defines its own no longer fills `heard()`.
 */
#pragma once

#include "base/text.h"
#include "stage.h"

namespace hollin {

/// The template "model": a red bar, 4 wide and 20 tall, whose upper end follows the bone "Arm". Its controller has
/// the states Idle, Run, Hit and Cast. All clips are half a second long. The template "stone" is the same model, stored
/// as stone.
inline void addModelResources() {
    // The two upper vertices have their full weight on bone 1, whose position here equals Arm's
    // resting place in the prefab. At rest the bar keeps its shape, and raising Arm by 10 makes it
    // 10 taller.
    addResource("bar.mesh", R"({"vertices": [[-2,0,0], [-2,20,0], [2,20,0], [2,0,0]], "triangles": [0,1,2, 0,2,3],
        "bones": [{}, {"position": [0,20,0]}], "weights": [[[0,1]], [[1,1]], [[1,1]], [[0,1]]]})");
    addResource("skin.mat", R"({"shader": "Custom/ActorShader", "colors": {"_Color": [1,0,0]}})");
    // Run lists its later event first, so the tests also see whether events are sorted by time.
    // Hit and Cast leave at exit time 1, the end of their clip. The rule under `anyState` can fire
    // from any state, so Hit has to be set back to 0 for the model to settle in Idle again.
    addResource("moves.controller", R"({
        "parameters": {"Speed": 0, "Hit": 0, "Skill0": 0, "Idle": 0},
        "clips": [
            {"name": "idle", "length": 0.5, "loop": true},
            {"name": "run", "length": 0.5, "loop": true,
             "tracks": [{"path": "Arm", "position": [[0, [0,20,0]], [0.5, [0,40,0]]]}],
             "events": [{"time": 0.25, "function": "MoveSoundFromAni2"}, {"time": 0, "function": "MoveSoundFromAni"}]},
            {"name": "hit", "length": 0.5,
             "events": [{"time": 0.2, "function": "AnimEffect", "text": "血,1"}, {"time": 0.3, "function": "MonsterDead"}]}],
        "states": [
            {"name": "Idle", "clip": "idle", "behaviours": ["PlayerAniIdle"],
             "transitions": [{"to": "Run", "when": ["Speed > 0"]}, {"to": "Cast", "when": ["Skill0 != 0"]}]},
            {"name": "Run", "clip": "run", "behaviours": ["PlayerRunState"],
             "transitions": [{"to": "Idle", "when": ["Speed < 1"]}]},
            {"name": "Hit", "clip": "hit", "behaviours": ["MonsterHitState"],
             "transitions": [{"to": "Idle", "exitTime": 1}]},
            {"name": "Cast", "clip": "idle", "speed": 2, "behaviours": ["MonsterkillState"],
             "transitions": [{"to": "Idle", "exitTime": 1}]}],
        "anyState": [{"to": "Hit", "when": ["Hit == 1"]}]})");
    // The order of `bones` must match the mesh, whose weights refer to them by index. The part
    // under Arm has a material but no mesh, so it adds no pixels to those of the bar.
    const std::string model = R"({"name": "Model",
        "components": [{"type": "Animator", "controller": "moves"}, {"type": "ReceiveAnimaEvent"},
            {"type": "ShihuaEffect", "bodyHeight": 20, "weaponTop": 15, "weaponBottom": 10}],
        "children": [
            {"name": "Arm", "components": [{"type": "Transform", "localPosition": [0,20,0]}],
             "children": [{"name": "weapen", "components": [{"type": "SkinnedMeshRenderer", "material": "skin"}]}]},
            {"name": "body", "components": [{"type": "SkinnedMeshRenderer", "sharedMesh": "bar", "material": "skin",
                "bones": [{"ref": ""}, {"ref": "Arm"}], "rootBone": {"ref": ""}}]}]})";
    addResource("model.prefab", model);
    // The text searched for must match the model above to the letter, spaces included. Otherwise
    // nothing is replaced and "stone" is just a second "model".
    addResource("stone.prefab",
                replaceAll(model, R"("type": "ShihuaEffect",)", R"("type": "ShihuaEffect", "isStone": true,)"));
}

/// `heard()` gives the events since it was last asked, each as "name:id/value".
inline constexpr const char* modelListener = R"(
    local lines = {}
    function EventManager(id, model, ...) lines[#lines + 1] = table.concat({ model.name .. ":" .. id, ... }, "/") end
    function heard() local text = table.concat(lines, " "); lines = {}; return text end
    function newModel(name)
        local model = QuarlEngine.Object.Instantiate(QuarlEngine.Resources.Load("model"))
        model.name = name
        return model:GetComponent(QuarlEngine.Animator)
    end
)";

}  // namespace hollin
