/*
 * Registers the helpers of Util for the scripts, together with the TextEncoding and Color32 types
 * that some of them give back. One function per topic adds its share to the same script class, and
 * describeUtil calls them in turn. Where a C++ helper is a template or has overloads, a lambda, a
 * cast or a local function picks or replaces the form that a script can call. The strings beside
 * the names list the parameters in the order of the C++ signature.
 */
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
    // A null object, a missing child and a missing component all end in null, so a script needs a
    // single test for the three.
    const Handle<SceneObject> found = object ? object->find(subnode) : nullptr;
    // Self keeps the search to the found object, without its children, and inactive components
    // count as well.
    return found ? found->findFirst(type.isInstance, Scope::Self, Inactive::Include) : nullptr;
}

/// Replaces the object's components of the class that the script names by a new one.
Handle<Component> replaceComponents(Handle<SceneObject> object, const TypeInfo& type) {
    // This comes before the check of the class, so a null object gives null even for a class that
    // could not be added.
    if (!object) {
        return nullptr;
    }
    // Checked first, so that a class which cannot be added, such as a base class, takes nothing away.
    if (!type.create) {
        throw ArgumentError(type.name + " cannot be added to a scene object");
    }
    // The old components go before the new one is added; in the other order the search would find
    // the new one and destroy it too.
    for (Component* old : object->findAll(type.isInstance, Scope::Self, Inactive::Include)) {
        destroy(old);
    }
    return object->addComponent(type);
}

// The casts with overload name one signature where several functions share a name, since the bare
// address would be ambiguous. Of the two Random functions only the float one is bound, so scripts
// get no whole-number range from it. The byte form of md5 goes through a lambda that takes Bytes
// and hands them on as a view. The properties utf8Encode and utf8Encode2 are read through the same
// functions that are bound as GetUTF8WithoutBom and GetUTF8.
void describeTexts(ClassBuilder<Util> type) {
    type.function<overload<std::string_view>(&Util::md5)>("md5", "source")
        .function<[](Bytes data) { return Util::md5(data); }>("md5", "data")
        .function<overload<float, float>(&Util::Random)>("Random", "min, max")
        .function<&Util::md5file>("md5file", "file")
        .function<&Util::HashToMD5Hex>("HashToMD5Hex", "source")
        .function<&Util::HashCode>("HashCode", "value")
        .function<&Util::Encode>("Encode", "text")
        .function<&Util::Decode>("Decode", "base64")
        .function<&Util::Int>("Int", "value")
        .function<&Util::Long>("Long", "value")
        .function<&Util::Float>("Float", "value")
        .function<&Util::ClampFloat>("ClampFloat", "min, max, num")
        .function<&Util::ClampInt>("ClampInt", "min, max, num")
        .function<&Util::IsNumeric>("IsNumeric", "text")
        .function<&Util::IsNumber>("IsNumber", "text")
        .function<refusingNil<&Util::BinarySearch>>("BinarySearch", "arr, value")
        .function<&Util::GetFormatNumString>("GetFormatNumString", "num")
        .function<&Util::GetStarString>("GetStarString", "text")
        .function<&Util::Uid>("Uid", "uid")
        .function<&Util::GetUTF8WithoutBom>("GetUTF8WithoutBom")
        .function<&Util::GetUTF8>("GetUTF8")
        .staticProperty<&Util::GetUTF8WithoutBom>("utf8Encode")
        .staticProperty<&Util::GetUTF8>("utf8Encode2")
        .function<&Util::argbToColor>("argbToColor", "argb")
        .function<&Util::rgbaToColor>("rgbaToColor", "rgba")
        .function<&Util::rgbToColor>("rgbToColor", "rgb")
        .function<&Util::colorToHexString>("colorToHexString", "color");
}

// The note belongs to GetTime, the function just before it. Vibrate has an empty body, so a script
// may call it on any platform and nothing happens. copyFileAsync gives a routine, and a script
// learns of the end of the copy from element 0 of the array that it passed as result.
void describeStorage(ClassBuilder<Util> type) {
    type.function<&Util::GetKey>("GetKey", "key")
        .function<&Util::GetInt>("GetInt", "key")
        .function<&Util::GetString>("GetString", "key")
        .function<&Util::HasKey>("HasKey", "key")
        .function<&Util::SetInt>("SetInt", "key, value")
        .function<&Util::SetString>("SetString", "key, value")
        .function<&Util::RemoveData>("RemoveData", "key")
        .function<&Util::GetFileText>("GetFileText", "path")
        .function<&Util::copyFileAsync>("copyFileAsync", "srcPath, destPath, zise, result")
        .function<&Util::getZipFileLength>("getZipFileLength", "fileName")
        .function<&Util::isTexture>("isTexture", "name")
        .function<&Util::GetRelativeAssetPath>("GetRelativeAssetPath", "fullPath")
        .function<&Util::GetPathDirectory>("GetPathDirectory", "path")
        .function<&Util::GetRelativePath>("GetRelativePath", "pathA, pathB")
        .function<&Util::filterIP>("filterIP", "url")
        .function<&Util::GetTime>("GetTime")
        .note("Unix time in milliseconds.")
        .function<&Util::LocalTimeInMillis>("LocalTimeInMillis")
        .function<&Util::Vibrate>("Vibrate")
        .function<&Util::NetAvailable>("NetAvailable")
        .function<&Util::IsWifi>("IsWifi");
}

// Child and Peer exist in C++ for scene objects only; the lambdas add forms that start from a node
// by going to its scene object. ChangeLayerWithChildren is bound twice, once for a layer number
// and once for a layer name. The default of ChangeLayer is repeated here because a C++ default
// argument is not part of a function's type and is lost when its address is taken; 0 is an empty
// mask, so no child is left out.
void describeHierarchy(ClassBuilder<Util> type) {
    type.function<&Util::Child>("Child", "object, subnode")
        .function<[](Transform& node, std::string_view path) { return Util::Child(node.sceneObject(), path); }>(
            "Child", "node, subnode")
        .function<&Util::Peer>("Peer", "object, subnode")
        .function<[](Transform& node, std::string_view path) { return Util::Peer(node.sceneObject(), path); }>(
            "Peer", "node, subnode")
        .function<&Util::FindSceneObject>("FindSceneObject", "root, name")
        .function<&Util::ClearChild>("ClearChild", "parent")
        .function<&Util::ClearAllChildrenImmediate>("ClearAllChildrenImmediate", "parent")
        .function<&Util::ChangeLayer>("ChangeLayer", "object, layer, ignore")
        .defaults(0)
        .function<overload<Handle<SceneObject>, int>(&Util::ChangeLayerWithChildren)>("ChangeLayerWithChildren",
                                                                                      "object, layer")
        .function<overload<Handle<SceneObject>, std::string_view>(&Util::ChangeLayerWithChildren)>(
            "ChangeLayerWithChildren", "object, layerName")
        .function<&Util::ChangeTagWithChildren>("ChangeTagWithChildren", "object, tag");
}

/// The scripts name the class of the component by its class table.
void describeComponentsByType(ClassBuilder<Util> type) {
    // Util::Get and Util::Add are templates that need their class at compile time, while a script
    // names it at run time, so the functions above that take a TypeInfo stand in for them.
    type.function<&componentBelow>("Get", "object, subnode, type")
        .function<[](Handle<Transform> node, std::string_view subnode, const TypeInfo& type) {
            // A null node is passed on as a null object, which componentBelow answers with null.
            return componentBelow(node ? &node->sceneObject() : nullptr, subnode, type);
        }>("Get", "node, subnode, type")
        .function<[](Component& component, std::string_view subnode, const TypeInfo& type) {
            // The component arrives by reference, so there is no null case to handle here.
            return componentBelow(&component.sceneObject(), subnode, type);
        }>("Get", "component, subnode, type")
        .function<&replaceComponents>("Add", "object, type")
        .function<[](Handle<Transform> node, const TypeInfo& type) {
            // As with Get, a null node gives null, and no component is destroyed or added.
            return replaceComponents(node ? &node->sceneObject() : nullptr, type);
        }>("Add", "node, type");
}

void describeGeometry(ClassBuilder<Util> type) {
    // Vector2_Null is exposed so that scripts can compare it with the result of IsObtuseTrangle,
    // which gives it for a triangle that is not obtuse. inScreen takes whatever arguments a script
    // passes, ignores them and answers false.
    type.staticProperty<&Util::Vector2_Null>("Vector2_Null")
        .function<&Util::GetVerticalPosOnLine>("GetVerticalPosOnLine", "point, linePoint1, linePoint2")
        .function<&Util::DisPoint2Line>("DisPoint2Line", "point, linePoint1, linePoint2")
        .function<&Util::GetTwoLineJD3D>("GetTwoLineJD3D", "p1, p2, p3, p4")
        .function<&Util::GetTwoLineJD_InPlane>("GetTwoLineJD_InPlane", "p1, p2, p3, p4")
        .function<&Util::GetPointWithLineAndPlane>("GetPointWithLineAndPlane", "point, direct, planeNormal, planePoint")
        .function<&Util::GetPointWithRayAndPlane>("GetPointWithRayAndPlane", "point, direct, y")
        .function<&Util::GetScreenPointWithRayAndPlane>("GetScreenPointWithRayAndPlane", "screenPoint, y")
        .function<&Util::IsObtuseTrangle>("IsObtuseTrangle", "p1, p2, p3")
        .function<&Util::GetTriangleExcenter>("GetTriangleExcenter", "p1, p2, p3")
        .function<[](VariableArguments) { return Util::inScreen(); }>("inScreen");
}

}  // namespace

void describeUtil(Registry& registry) {
    registry.enumeration<TextEncoding>(
        "TextEncoding",
        {{"Utf8WithMark", TextEncoding::Utf8WithMark}, {"Utf8", TextEncoding::Utf8}, {"Utf16", TextEncoding::Utf16}});
    // Color32 is registered under a dotted name, unlike Util and TextEncoding, and its four
    // channels are bound as fields.
    registry.record<Color32>("QuarlEngine.Color32")
        .field<&Color32::r>("r")
        .field<&Color32::g>("g")
        .field<&Color32::b>("b")
        .field<&Color32::a>("a");
    // The helpers below take the builder by value and return nothing, so what they add lasts only
    // because each copy refers to the same registered class.
    ClassBuilder<Util> type = registry.statics<Util>("Util");
    describeTexts(type);
    describeStorage(type);
    describeHierarchy(type);
    describeComponentsByType(type);
    describeGeometry(type);
    type.function<&Util::CreateLink>("CreateLink", "t, anchor, fontStyle")
        .function<&Util::TextGUIButtonClickEffect>("TextGUIButtonClickEffect", "button");
}

}  // namespace hollin
