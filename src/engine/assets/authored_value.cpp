#include "engine/assets/authored_value.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace hollin {
namespace {

using Json = nlohmann::ordered_json;

/// Loading recurses with the file's nesting.
constexpr int deepestNesting = 200;

}  // namespace

AuthoredFile::AuthoredFile(std::string name, std::string_view text, AssetResolver assets)
    : name_(std::move(name)), assets_(std::move(assets)) {
    const auto limitDepth = [this](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestNesting) {
            throw FormatError(name_ + ": nested too deeply");
        }
        return true;
    };
    try {
        json_ = std::make_unique<Json>(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw FormatError(concat(name_, ": ", error.what()));
    }
}

AuthoredFile::~AuthoredFile() = default;

AuthoredValue AuthoredFile::root() const {
    return {*this, *json_, ""};
}

void AuthoredValue::fail(std::string_view expected) const {
    throw FormatError(concat(file_->name_, ": ", place_.empty() ? "the file" : place_, " is not ", expected));
}

bool AuthoredValue::isNull() const {
    return json_->is_null();
}

bool AuthoredValue::isText() const {
    return json_->is_string();
}

bool AuthoredValue::isArray() const {
    return json_->is_array();
}

bool AuthoredValue::isObject() const {
    return json_->is_object();
}

bool AuthoredValue::asBool() const {
    if (!json_->is_boolean()) {
        fail("true or false");
    }
    return json_->get<bool>();
}

double AuthoredValue::asNumber() const {
    if (!json_->is_number()) {
        fail("a number");
    }
    return json_->get<double>();
}

float AuthoredValue::asFloat() const {
    // Halfway between the largest float and the next power of two: from there on a number rounds to infinity, and
    // converting it is undefined.
    constexpr double beyondFloats = 0x1.ffffffp127;
    const double value = asNumber();
    if (!(std::abs(value) < beyondFloats)) {
        fail("a number within the range of a float");
    }
    return static_cast<float>(value);
}

int AuthoredValue::asInt() const {
    const int value = truncateToInt(asNumber());
    if (value != asNumber()) {
        fail("a whole number");
    }
    return value;
}

std::string AuthoredValue::asText() const {
    if (!isText()) {
        fail("a text");
    }
    return json_->get<std::string>();
}

void AuthoredValue::readNumbers(std::span<float> numbers) const {
    if (!isArray() || json_->size() != numbers.size()) {
        fail(concat("a list of ", numbers.size(), " numbers"));
    }
    std::ranges::transform(elements(), numbers.begin(), [](const auto& each) { return each.asFloat(); });
}

Color AuthoredValue::asColor() const {
    if (isText()) {
        const std::optional<Color> color = Color::parse(asText());
        if (!color) {
            fail("a colour");
        }
        return *color;
    }
    float channels[] = {0, 0, 0, 1};
    readNumbers(std::span(channels).first(json_->size() == 3 ? 3 : 4));
    return {channels[0], channels[1], channels[2], channels[3]};
}

Quaternion AuthoredValue::asRotation() const {
    float n[4] = {};
    const bool isEuler = json_->size() == 3;
    readNumbers(std::span(n).first(isEuler ? 3 : 4));
    return isEuler ? Quaternion::euler({n[0], n[1], n[2]}) : Quaternion{n[0], n[1], n[2], n[3]};
}

int AuthoredValue::asEnumerator(const TypeInfo& type) const {
    for (const auto& [name, value] : type.enumerators) {
        if (isText() ? name == asText() : value == asInt()) {
            return value;
        }
    }
    fail("a value of " + type.name);
}

std::shared_ptr<Object> AuthoredValue::asObject(const TypeInfo& wanted) const {
    if (isNull()) {
        return nullptr;
    }
    std::shared_ptr<Object> object = find("ref") ? followReference(wanted) : file_->assets_(*this, wanted);
    if (object && wanted.isDescribed() && !wanted.accepts(*object)) {
        fail("a reference to a " + wanted.name);
    }
    return object;
}

std::shared_ptr<Object> AuthoredValue::followReference(const TypeInfo& wanted) const {
    const std::string path = (*this)["ref"].asText();
    const Handle<SceneObject> target = file_->referenceRoot_ ? file_->referenceRoot_->find(path) : nullptr;
    const TypeInfo* type = find("type") ? findType((*this)["type"].asText()) : &wanted;
    if (!target || !type) {
        fail("a reference to an object of this file");
    }
    if (type->accepts(*target)) {
        return sharedOf(*target);
    }
    Component* component = target->findFirst(type->isInstance, SceneObject::Scope::Self, Inactive::Include);
    if (!component) {
        fail("a reference to an object with a " + type->name);
    }
    return sharedOf(*component);
}

std::vector<AuthoredValue> AuthoredValue::elements() const {
    if (!isArray()) {
        fail("a list");
    }
    std::vector<AuthoredValue> all;
    for (const Json& element : *json_) {
        all.push_back({*file_, element, concat(place_, "[", all.size(), "]")});
    }
    return all;
}

std::vector<std::pair<std::string, AuthoredValue>> AuthoredValue::members() const {
    if (!json_->is_object()) {
        fail("an object");
    }
    std::vector<std::pair<std::string, AuthoredValue>> all;
    for (const auto& member : json_->items()) {
        all.emplace_back(member.key(), AuthoredValue(*file_, member.value(), concat(place_, "/", member.key())));
    }
    return all;
}

std::optional<AuthoredValue> AuthoredValue::find(const std::string& member) const {
    const auto found = json_->find(member);
    if (found == json_->end()) {
        return std::nullopt;
    }
    return AuthoredValue(*file_, *found, concat(place_, "/", member));
}

AuthoredValue AuthoredValue::operator[](const std::string& member) const {
    std::optional<AuthoredValue> value = find(member);
    if (!value) {
        fail(concat("an object with \"", member, "\""));
    }
    return std::move(*value);
}

}  // namespace hollin
