#include "data/json_graph.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace hollin {
namespace {

using Json = nlohmann::ordered_json;

constexpr int deepestNesting = 200;

template <class... Elements>
struct ElementKinds {};

/// Narrowest first.
constexpr ElementKinds<bool, int, std::int64_t, double, std::string, Array<int>, Array<std::int64_t>, Array<double>,
                       Array<std::string>>
    typedArrays;

void checkDepth(int depth) {
    if (depth > deepestNesting) {
        throw FormatError("the JSON is nested too deeply");
    }
}

std::string escapeRawControls(std::string_view text) {
    std::string escaped;
    bool inString = false;
    bool afterBackslash = false;
    for (const char c : text) {
        if (inString && (c == '\n' || c == '\r' || c == '\t')) {
            const auto byte = static_cast<std::uint8_t>(c);
            escaped += (afterBackslash ? "u00" : "\\u00") + toHex({&byte, 1});
        } else {
            escaped += c;
        }
        inString ^= c == '"' && !afterBackslash;
        afterBackslash = c == '\\' && !afterBackslash;
    }
    return escaped;
}

template <class T>
std::optional<T> elementAs(const Any& value) {
    if constexpr (std::is_same_v<T, double>) {
        return value.number();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return value.getIf<int>() ? *value.getIf<int>() : jsonAs<T>(value);
    } else {
        return jsonAs<T>(value);
    }
}

template <class T>
bool tryTyping(const std::vector<Any>& elements, Any& array) {
    std::vector<T> typed;
    for (const Any& element : elements) {
        std::optional<T> value = elementAs<T>(element);
        if (!value) {
            return false;
        }
        typed.push_back(std::move(*value));
    }
    array = Array<T>(std::move(typed));
    return true;
}

template <class... Elements>
Any arrayOf(std::vector<Any> elements, ElementKinds<Elements...>) {
    Any array;
    const bool isTyped = !elements.empty() && (tryTyping<Elements>(elements, array) || ...);
    return isTyped ? array : Any(Array<Any>(std::move(elements)));
}

template <class T>
Array<Any> untyped(const Any& value) {
    const std::optional<Array<T>> array = jsonAs<Array<T>>(value);
    if (!array) {
        return nullptr;
    }
    std::vector<Any> elements;
    for (const T& element : *array) {
        elements.emplace_back(element);
    }
    return elements;
}

template <class... Elements>
Array<Any> untypedAmong(const Any& value, ElementKinds<Elements...>) {
    Array<Any> elements;
    const bool isTyped = ((elements = untyped<Elements>(value)) || ...);
    return isTyped ? elements : untyped<Any>(value);
}

Any numberOf(const Json& json) {
    if (json.is_number_float() || (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX)) {
        return json.get<double>();
    }
    const auto whole = json.get<std::int64_t>();
    return std::in_range<int>(whole) ? Any(static_cast<int>(whole)) : Any(whole);
}

Any graphOf(const Json& json) {
    if (json.is_object()) {
        const JsonMap map;
        for (const auto& member : json.items()) {
            map->set(member.key(), graphOf(member.value()));
        }
        return map;
    }
    if (json.is_array()) {
        std::vector<Any> elements;
        std::ranges::transform(json, std::back_inserter(elements), graphOf);
        return arrayOf(std::move(elements), typedArrays);
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_number()) {
        return numberOf(json);
    }
    return json.is_boolean() ? Any(json.get<bool>()) : Any();
}

Json jsonOf(const Any& value, int depth) {
    checkDepth(depth);
    if (const std::optional<JsonMap> map = jsonAs<JsonMap>(value)) {
        Json object = Json::object();
        for (const auto& [key, member] : **map) {
            object[key] = jsonOf(member, depth + 1);
        }
        return object;
    }
    if (const Array<Any> elements = jsonElementsOf(value)) {
        Json array = Json::array();
        for (const Any& element : elements) {
            array.push_back(jsonOf(element, depth + 1));
        }
        return array;
    }
    if (const bool* truth = value.getIf<bool>()) {
        return *truth;
    }
    if (value.number()) {
        // By way of its text, so that 0.1f stays 0.1.
        return std::isfinite(*value.number()) ? Json::parse(value.text()) : Json();
    }
    return value.isAbsent() ? Json() : Json(toValidUtf8(value.text()));
}

}  // namespace

Any readJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        checkDepth(depth);
        return true;
    };
    try {
        return graphOf(Json::parse(escapeRawControls(toValidUtf8(text)), limitDepth));
    } catch (const Json::exception& error) {
        throw FormatError(error.what());
    }
}

std::string writeJson(const Any& value) {
    return jsonOf(value, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Array<Any> jsonElementsOf(const Any& value) {
    const Array<Any> floats = untyped<float>(value);
    return floats ? floats : untypedAmong(value, typedArrays);
}

}  // namespace hollin
