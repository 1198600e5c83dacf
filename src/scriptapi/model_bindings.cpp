/*
 * Registers LuaHelper's functions for models, clothes and light, with a wrapper where a script may
 * pass either a transform or its scene object.
 */
#include "binding/registry.h"
#include "engine/ui/raw_image.h"
#include "scriptapi/lua_helper.h"
#include "scriptapi/transform_argument.h"

namespace hollin {
namespace {

// TransformArgument does the conversion, so only plain transform pointers go on to LuaHelper. Nil
// or a destroyed object arrives there as a null pointer.
void setRenderTexture(RawImage* image, TransformArgument modelRoot, TransformArgument left, TransformArgument right) {
    LuaHelper::SetRenderTexture(image, modelRoot.transform, left.transform, right.transform);
}

}  // namespace

void describeHelperModels(ClassBuilder<LuaHelper> type) {
    type.function<&setRenderTexture>("SetRenderTexture", "image, modelRoot, left, right")
        .function<&LuaHelper::ChangeCloth>("ChangeCloth", "myCloth, target")
        .function<&LuaHelper::GetSkinnedMeshRendererRootBoneTran>("GetSkinnedMeshRendererRootBoneTran", "object")
        .function<&LuaHelper::setIntensity>("setIntensity", "intensity")
        .function<&LuaHelper::setLight>("setLight", "position, angles, intensity");
}

}  // namespace hollin
