#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/color.h"
#include "base/handle.h"
#include "base/quaternion.h"

namespace hollin {

class AuthoredValue;
class Object;
class SceneObject;
struct TypeInfo;

/// Finds the asset that a file refers to, by a text or by an object with an "asset" member; null when there is none.
using AssetResolver = Callback<std::shared_ptr<Object>(const AuthoredValue& reference, const TypeInfo& wanted)>;

/// A parsed content file: a template, a scene, a material, an atlas. It must outlive the values taken from it.
class AuthoredFile {
public:
    /// Throws a FormatError that names the file when the text is not JSON.
    AuthoredFile(std::string name, std::string_view text, AssetResolver assets = {});
    ~AuthoredFile();

    AuthoredValue root() const;

    /// Makes `object` the start of the paths in "ref" members.
    void setReferenceRoot(Handle<SceneObject> object) { referenceRoot_ = std::move(object); }

private:
    friend class AuthoredValue;

    std::string name_;
    std::unique_ptr<nlohmann::ordered_json> json_;
    AssetResolver assets_;
    Handle<SceneObject> referenceRoot_;
};

/// A value in a content file. Reading it as what it is not throws a FormatError that names the file and the member.
class AuthoredValue {
public:
    bool isNull() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    double asNumber() const;
    /// Refuses a number that a float cannot hold, as it would be infinite.
    float asFloat() const;
    int asInt() const;
    std::string asText() const;

    /// An array of exactly as many numbers as `numbers` holds.
    void readNumbers(std::span<float> numbers) const;

    /// [r, g, b], [r, g, b, a] or a text that `Color::parse` takes.
    Color asColor() const;

    /// Three Euler angles or [x, y, z, w].
    Quaternion asRotation() const;

    /// The name or the number of an enumerator.
    int asEnumerator(const TypeInfo& type) const;

    /// Null, an asset, or {"ref": path from the file's root, "type": component class}, where "type" defaults to
    /// `wanted`. An asset that cannot be found reads as absent.
    std::shared_ptr<Object> asObject(const TypeInfo& wanted) const;

    std::vector<AuthoredValue> elements() const;
    std::vector<std::pair<std::string, AuthoredValue>> members() const;
    std::optional<AuthoredValue> find(const std::string& member) const;

    /// A member that must be there.
    AuthoredValue operator[](const std::string& member) const;

    [[noreturn]] void fail(std::string_view expected) const;

private:
    friend class AuthoredFile;

    AuthoredValue(const AuthoredFile& file, const nlohmann::ordered_json& json, std::string place)
        : file_(&file), json_(&json), place_(std::move(place)) {}

    std::shared_ptr<Object> followReference(const TypeInfo& wanted) const;

    const AuthoredFile* file_;
    const nlohmann::ordered_json* json_;
    std::string place_;
};

}  // namespace hollin
