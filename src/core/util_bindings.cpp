#include "binding/registry.h"
#include "core/util.h"
#include "data/tool_utils.h"
#include "engine/ui/text.h"
#include "ui/gui_button.h"

namespace hollin {
namespace {

using Scope = SceneObject::Scope;

/// The component of the class that the script names, on the object at `subnode` below `object`.
Component* componentBelow(Handle<SceneObject> object, std::string_view subnode, const TypeInfo& type) {
    const Handle<SceneObject> found = object ? object->find(subnode) : nullptr;
    return found ? found->findFirst(type.isInstance, Scope::Self, Inactive::Include) : nullptr;
}

/// Replaces the object's components of the class that the script names by a new one.
Handle<Component> replaceComponents(Handle<SceneObject> object, const TypeInfo& type) {
    if (!object) {
        return nullptr;
    }
    // Checked first, so that a class which cannot be added, such as a base class, takes nothing away.
    if (!type.create) {
        throw ArgumentError(type.name + " cannot be added to a scene object");
    }
    for (Component* old : object->findAll(type.isInstance, Scope::Self, Inactive::Include)) {
        destroy(old);
    }
    return object->addComponent(type);
}

void describeTexts(ClassBuilder<Util> type) {
    type.function<overload<std::string_view>(&Util::md5)>("md5")
        .function<[](Bytes data) { return Util::md5(data); }>("md5")
        .function<overload<float, float>(&Util::Random)>("Random")
        .function<&Util::md5file>("md5file")
        .function<&Util::HashToMD5Hex>("HashToMD5Hex")
        .function<&Util::HashCode>("HashCode")
        .function<&Util::Encode>("Encode")
        .function<&Util::Decode>("Decode")
        .function<&Util::Int>("Int")
        .function<&Util::Long>("Long")
        .function<&Util::Float>("Float")
        .function<&Util::ClampFloat>("ClampFloat")
        .function<&Util::ClampInt>("ClampInt")
        .function<&Util::IsNumeric>("IsNumeric")
        .function<&Util::IsNumber>("IsNumber")
        .function<refusingNil<&Util::BinarySearch>>("BinarySearch")
        .function<&Util::GetFormatNumString>("GetFormatNumString")
        .function<&Util::GetStarString>("GetStarString")
        .function<&Util::Uid>("Uid")
        .function<&Util::GetUTF8WithoutBom>("GetUTF8WithoutBom")
        .function<&Util::GetUTF8>("GetUTF8")
        .staticProperty<&Util::GetUTF8WithoutBom>("utf8Encode")
        .staticProperty<&Util::GetUTF8>("utf8Encode2")
        .function<&Util::argbToColor>("argbToColor")
        .function<&Util::rgbaToColor>("rgbaToColor")
        .function<&Util::rgbToColor>("rgbToColor")
        .function<&Util::colorToHexString>("colorToHexString");
}

void describeStorage(ClassBuilder<Util> type) {
    type.function<&Util::GetKey>("GetKey")
        .function<&Util::GetInt>("GetInt")
        .function<&Util::GetString>("GetString")
        .function<&Util::HasKey>("HasKey")
        .function<&Util::SetInt>("SetInt")
        .function<&Util::SetString>("SetString")
        .function<&Util::RemoveData>("RemoveData")
        .function<&Util::GetFileText>("GetFileText")
        .function<&Util::copyFileAsync>("copyFileAsync")
        .function<&Util::getZipFileLength>("getZipFileLength")
        .function<&Util::isTexture>("isTexture")
        .function<&Util::GetRelativeAssetPath>("GetRelativeAssetPath")
        .function<&Util::GetPathDirectory>("GetPathDirectory")
        .function<&Util::GetRelativePath>("GetRelativePath")
        .function<&Util::filterIP>("filterIP")
        .function<&Util::GetTime>("GetTime")
        .note("Unix time in milliseconds.")
        .function<&Util::LocalTimeInMillis>("LocalTimeInMillis")
        .function<&Util::Vibrate>("Vibrate")
        .function<&Util::NetAvailable>("NetAvailable")
        .function<&Util::IsWifi>("IsWifi");
}

void describeHierarchy(ClassBuilder<Util> type) {
    type.function<&Util::Child>("Child")
        .function<[](Transform& node, std::string_view path) { return Util::Child(node.sceneObject(), path); }>("Child")
        .function<&Util::Peer>("Peer")
        .function<[](Transform& node, std::string_view path) { return Util::Peer(node.sceneObject(), path); }>("Peer")
        .function<&Util::FindSceneObject>("FindSceneObject")
        .function<&Util::ClearChild>("ClearChild")
        .function<&Util::ClearAllChildrenImmediate>("ClearAllChildrenImmediate")
        .function<&Util::ChangeLayer>("ChangeLayer")
        .defaults(0)
        .function<overload<Handle<SceneObject>, int>(&Util::ChangeLayerWithChildren)>("ChangeLayerWithChildren")
        .function<overload<Handle<SceneObject>, std::string_view>(&Util::ChangeLayerWithChildren)>(
            "ChangeLayerWithChildren")
        .function<&Util::ChangeTagWithChildren>("ChangeTagWithChildren");
}

/// The scripts name the class of the component by its class table.
void describeComponentsByType(ClassBuilder<Util> type) {
    type.function<&componentBelow>("Get")
        .function<[](Handle<Transform> node, std::string_view subnode, const TypeInfo& type) {
            return componentBelow(node ? &node->sceneObject() : nullptr, subnode, type);
        }>("Get")
        .function<[](Component& component, std::string_view subnode, const TypeInfo& type) {
            return componentBelow(&component.sceneObject(), subnode, type);
        }>("Get")
        .function<&replaceComponents>("Add")
        .function<[](Handle<Transform> node, const TypeInfo& type) {
            return replaceComponents(node ? &node->sceneObject() : nullptr, type);
        }>("Add");
}

void describeGeometry(ClassBuilder<Util> type) {
    type.staticProperty<&Util::Vector2_Null>("Vector2_Null")
        .function<&Util::GetVerticalPosOnLine>("GetVerticalPosOnLine")
        .function<&Util::DisPoint2Line>("DisPoint2Line")
        .function<&Util::GetTwoLineJD3D>("GetTwoLineJD3D")
        .function<&Util::GetTwoLineJD_InPlane>("GetTwoLineJD_InPlane")
        .function<&Util::GetPointWithLineAndPlane>("GetPointWithLineAndPlane")
        .function<&Util::GetPointWithRayAndPlane>("GetPointWithRayAndPlane")
        .function<&Util::GetScreenPointWithRayAndPlane>("GetScreenPointWithRayAndPlane")
        .function<&Util::IsObtuseTrangle>("IsObtuseTrangle")
        .function<&Util::GetTriangleExcenter>("GetTriangleExcenter")
        .function<[](VariableArguments) { return Util::inScreen(); }>("inScreen");
}

}  // namespace

void describeUtil(Registry& registry) {
    registry.enumeration<TextEncoding>(
        "TextEncoding",
        {{"Utf8WithMark", TextEncoding::Utf8WithMark}, {"Utf8", TextEncoding::Utf8}, {"Utf16", TextEncoding::Utf16}});
    registry.record<Color32>("QuarlEngine.Color32")
        .field<&Color32::r>("r")
        .field<&Color32::g>("g")
        .field<&Color32::b>("b")
        .field<&Color32::a>("a");
    ClassBuilder<Util> type = registry.statics<Util>("Util");
    describeTexts(type);
    describeStorage(type);
    describeHierarchy(type);
    describeComponentsByType(type);
    describeGeometry(type);
    type.function<&Util::CreateLink>("CreateLink")
        .function<&Util::TextGUIButtonClickEffect>("TextGUIButtonClickEffect");
}

}  // namespace hollin
