/*
 * Reads JSON text into a graph of `Any` and writes such a graph back. For reading, the text is
 * repaired first, and then the parser drives GraphBuilder, which gathers values level by level and
 * gives each finished array the narrowest type that fits. For writing, jsonOf walks the graph into
 * an ordered JSON value, which is then dumped. Both ways limit the nesting, and both use the list
 * typedArrays.
 */
#include "data/json_graph.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace hollin {
namespace {

using Json = nlohmann::ordered_json;

constexpr int deepestNesting = 200;

// Holds no data: it carries a list of types as an argument, so that a function can deduce them and
// try each in turn.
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
        // Both flags must be worked out from the state before this character, so this line comes
        // first. In `\\"` the second backslash clears the flag, and the quote therefore ends the
        // string.
        inString ^= c == '"' && !afterBackslash;
        afterBackslash = c == '\\' && !afterBackslash;
    }
    return escaped;
}

// Lets numbers widen: [1, 2.5] becomes an array of double and [1, 3000000000] one of 64-bit
// integers. The other kinds must match exactly.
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
    // Set only when every element fits. The elements themselves are just copied, so the next kind
    // can be tried on the full list.
    array = Array<T>(std::move(typed));
    return true;
}

template <class... Elements>
Any arrayOf(std::vector<Any> elements, ElementKinds<Elements...>) {
    Any array;
    // The first kind that fits wins, hence the order of the list. An empty array would fit the
    // very first, so it is left as an array of `Any`. So is [[1], [2.5]], whose rows differ in
    // kind.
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
    // Stops at the first array that is not null. An array of `Any` is not in the list and is tried
    // last.
    const bool isTyped = ((elements = untyped<Elements>(value)) || ...);
    return isTyped ? elements : untyped<Any>(value);
}

/// Builds the graph as the parser goes. An ordered JSON value in between would take quadratic time for a large object.
class GraphBuilder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool number_integer(std::int64_t value) override {
        return add(std::in_range<int>(value) ? Any(static_cast<int>(value)) : Any(value));
    }

    bool number_unsigned(std::uint64_t value) override {
        // Beyond the signed 64-bit range only a double is left: 9223372036854775808 becomes one.
        return value > INT64_MAX ? add(static_cast<double>(value)) : number_integer(static_cast<std::int64_t>(value));
    }

    bool start_array(std::size_t) override { return open(); }
    bool start_object(std::size_t) override { return open(); }
    // Keys go on the same level as the values, so {"a": 1} leaves "a", 1 there for end_object to
    // take in pairs.
    bool key(std::string& name) override { return string(name); }
    // close must pop the level before add runs, so that the array lands in its parent.
    bool end_array() override { return add(arrayOf(close(), typedArrays)); }

    bool end_object() override {
        const std::vector<Any> keysAndValues = close();
        const JsonMap map;
        for (std::size_t i = 0; i < keysAndValues.size(); i += 2) {
            map->set(keysAndValues[i].text(), keysAndValues[i + 1]);
        }
        return add(map);
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        throw FormatError(error.what());
    }

    Any root() const { return levels_.front().front(); }

private:
    bool add(Any value) {
        levels_.back().push_back(std::move(value));
        return true;
    }

    bool open() {
        // The level for the root counts, so the outermost array checks 1 and the 200th nested one
        // still passes.
        checkDepth(static_cast<int>(levels_.size()));
        levels_.emplace_back();
        return true;
    }

    std::vector<Any> close() {
        std::vector<Any> values = std::move(levels_.back());
        levels_.pop_back();
        return values;
    }

    /// What has been read of each array or object that is still open, behind one level for the root.
    std::vector<std::vector<Any>> levels_ = std::vector<std::vector<Any>>(1);
};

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
    // NaN and the infinities become null.
    if (value.number()) {
        // By way of its text, so that 0.1f stays 0.1.
        return std::isfinite(*value.number()) ? Json::parse(value.text()) : Json();
    }
    return value.isAbsent() ? Json() : Json(toValidUtf8(value.text()));
}

}  // namespace

Any readJson(std::string_view text) {
    GraphBuilder builder;
    // The result can be ignored, since parse_error throws.
    Json::sax_parse(escapeRawControls(toValidUtf8(text)), &builder);
    return builder.root();
}

std::string writeJson(const Any& value) {
    // Bytes above ASCII stay as UTF-8. Texts are made valid in jsonOf but keys are not, so bad
    // bytes in a key are replaced here.
    return jsonOf(value, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Array<Any> jsonElementsOf(const Any& value) {
    // Reading makes no array of float, so that kind is missing from the list and is tried apart.
    const Array<Any> floats = untyped<float>(value);
    return floats ? floats : untypedAmong(value, typedArrays);
}

}  // namespace hollin
