#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/bytes.h"
#include "base/color.h"
#include "engine/scene/scene_object.h"

namespace hollin {

class GUIButton;
class Text;
enum class FontStyle;
enum class TextAnchor;
enum class TextEncoding;

/// Small helpers, most of them for the scripts. The digests and `HashCode` may be called from any thread.
class Util {
public:
    /// What the triangle helpers give for "no point".
    static constexpr Vector2 Vector2_Null{-0.12313876f, 8945168.0f};

    // Digests and encodings: util_text.cpp

    /// 32 lower-case hexadecimal digits.
    static std::string md5(std::string_view source) { return md5(viewOf(source)); }
    static std::string md5(ByteView data);
    static std::string md5file(const std::string& file);
    static std::string HashToMD5Hex(std::string_view source) { return md5(source); }

    /// h * 31 + c over the UTF-16 units, wrapping.
    static int HashCode(std::string_view value);

    /// To and from Base64.
    static std::string Encode(std::string_view text);
    static std::string Decode(std::string_view base64);

    static TextEncoding GetUTF8WithoutBom();
    static TextEncoding GetUTF8();

    // Conversions and numbers: util_text.cpp

    /// Numbers are rounded with ties to even, texts are parsed, and absent is 0. Anything else, and a value out of
    /// range, is an error.
    static int Int(const Any& value);
    static std::int64_t Long(const Any& value);

    /// Rounded to two decimals.
    static float Float(const Any& value);

    static float Random(float min, float max);
    static int Random(int min, int max);
    static float ClampFloat(float min, float max, float num) { return clamp(num, min, max); }
    static int ClampInt(int min, int max, float num);

    /// Not empty, and only number characters of any script.
    static bool IsNumeric(std::string_view text);

    /// Nothing but "0" to "9".
    static bool IsNumber(std::string_view text);

    /// -1 when the ascending array lacks the value.
    static int BinarySearch(const Array<int>& ascending, int value);

    /// A count in short: "9999", "1.2万", "1.23亿".
    static std::string GetFormatNumString(std::int64_t num);
    static std::string GetStarString(std::string_view text);

    /// What follows the last "_".
    static std::string Uid(std::string_view uid);

    static Color32 argbToColor(std::uint32_t argb);
    static Color32 rgbaToColor(std::uint32_t rgba);
    static Color32 rgbToColor(int rgb);

    /// "0x" and RRGGBBAA without leading zeros.
    static std::string colorToHexString(Color color);

    // Stored settings, files and the device: util_storage.cpp

    static std::string GetKey(const std::string& key) { return "morva_" + key; }
    static int GetInt(const std::string& key);
    static std::string GetString(const std::string& key);
    static bool HasKey(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void RemoveData(const std::string& key);

    static std::string GetFileText(const std::string& path);

    /// Copies `zise` MiB a frame, and then sets element 0 of `result`.
    static Routine copyFileAsync(std::string srcPath, std::string destPath, int zise, Array<bool> result);

    /// The size of the file's LZMA container at level 1, which stays the level of the process.
    static int getZipFileLength(const std::string& fileName);

    static bool isTexture(std::string_view name);
    static std::string GetRelativeAssetPath(std::string_view fullPath);

    /// Throws an ArgumentError for a path without "/".
    static std::string GetPathDirectory(std::string_view path);

    /// From the file `pathA` to `pathB`, both written with backslashes.
    static std::string GetRelativePath(std::string_view pathA, std::string_view pathB);

    /// The URL without its scheme and host; unchanged when it has no path.
    static std::string filterIP(std::string_view url);

    /// Unix milliseconds, both of them.
    static std::int64_t GetTime();
    static std::int64_t LocalTimeInMillis() { return GetTime(); }

    static bool NetAvailable();
    static bool IsWifi();
    static void Vibrate() {}

    // The hierarchy: util_scene.cpp

    static Handle<SceneObject> Child(SceneObject& object, std::string_view subnode) { return object.find(subnode); }
    static Handle<SceneObject> Peer(SceneObject& object, std::string_view subnode);

    template <class T>
    static Handle<T> Get(Handle<SceneObject> object, std::string_view subnode) {
        const Handle<SceneObject> found = object ? object->find(subnode) : nullptr;
        return found ? found->getComponent<T>() : nullptr;
    }

    template <class T>
    static Handle<T> Get(Handle<Transform> node, std::string_view subnode) {
        return node ? Get<T>(*node, subnode) : nullptr;
    }

    template <class T>
    static Handle<T> Get(Component& component, std::string_view subnode) {
        return Get<T>(Handle(&component.sceneObject()), subnode);
    }

    /// Adds a `T` in place of those that the object has.
    template <class T>
    static Handle<T> Add(Handle<SceneObject> object) {
        if (!object) {
            return nullptr;
        }
        for (const Handle<T>& old : object->getComponents<T>()) {
            destroy(old);
        }
        return object->addComponent<T>();
    }

    template <class T>
    static Handle<T> Add(Handle<Transform> node) {
        return node ? Add<T>(Handle(&node->sceneObject())) : nullptr;
    }

    /// Searches `root` and all below it, depth first.
    static Handle<SceneObject> FindSceneObject(Transform& root, const std::string& name);

    /// At the end of the frame.
    static void ClearChild(Handle<Transform> parent);
    static void ClearAllChildrenImmediate(SceneObject& parent);

    /// Sets the layer of the object and all below it, except for the children whose layers are in the mask `ignore`.
    static void ChangeLayer(SceneObject& object, int layer, int ignore = 0);
    static void ChangeLayerWithChildren(Handle<SceneObject> object, int layer);
    static void ChangeLayerWithChildren(Handle<SceneObject> object, std::string_view layerName);
    static void ChangeTagWithChildren(Handle<SceneObject> object, const std::string& tag);

    // Geometry: util_geometry.cpp

    /// The foot of the perpendicular from `point` to the line.
    static Vector3 GetVerticalPosOnLine(Vector3 point, Vector3 linePoint1, Vector3 linePoint2);
    static float DisPoint2Line(Vector3 point, Vector3 linePoint1, Vector3 linePoint2);

    /// Where the lines p1-p2 and p3-p4 meet: roughly, in space, and exactly, in one plane.
    static Vector3 GetTwoLineJD3D(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4);
    static Vector3 GetTwoLineJD_InPlane(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4);

    /// Exact only for a `direct` of length 1.
    static Vector3 GetPointWithLineAndPlane(Vector3 point, Vector3 direct, Vector3 planeNormal, Vector3 planePoint);

    /// Where the ray reaches the height `y`; zero when it never does.
    static Vector3 GetPointWithRayAndPlane(Vector3 point, Vector3 direct, float y);

    /// The same for the main camera's ray through a point of the screen.
    static Vector3 GetScreenPointWithRayAndPlane(Vector3 screenPoint, float y);

    /// The middle of the longest side of an obtuse triangle, and `Vector2_Null` for any other.
    static Vector2 IsObtuseTrangle(Vector2 p1, Vector2 p2, Vector2 p3);

    /// The centre of the smallest circle around the triangle.
    static Vector2 GetTriangleExcenter(Vector2 p1, Vector2 p2, Vector2 p3);

    static bool inScreen() { return false; }

    // Interface effects: util_interface.cpp

    /// Underlines a text with a row of "_" in a new child, which it gives.
    static Handle<Text> CreateLink(Handle<Text> text, TextAnchor anchor, FontStyle unused);

    /// Replaces the button's press and release actions by ones that recolour its texts.
    static void TextGUIButtonClickEffect(Handle<GUIButton> button);
};

}  // namespace hollin
