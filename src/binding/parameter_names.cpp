/*
 * Splits the short texts in which descriptions name parameters, and puts those names into type
 * texts. listItems does the splitting for names and types alike, and callbackArgumentsIn finds the
 * stretch of a type that it is applied to. Names and types are matched by position, so both must
 * split into equally many items.
 */
#include "binding/parameter_names.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace hollin {
namespace {

/// Where the arguments of the first callback or listener list in a type lie, between its brackets.
std::optional<std::pair<std::size_t, std::size_t>> callbackArgumentsIn(std::string_view type) {
    // npos is the largest value, so the minimum is the earlier match, and npos only when neither
    // text occurs.
    const std::size_t start = std::min(type.find("function("), type.find("Listeners("));
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t open = type.find('(', start);
    int depth = 0;
    for (std::size_t i = open; i < type.size(); ++i) {
        depth += type[i] == '(' ? 1 : type[i] == ')' ? -1 : 0;
        if (depth == 0) {
            // The end is the closing bracket's own position: "function(boolean)?" gives 9 and 16.
            // Counting depth steps over the brackets of a callback among the arguments.
            return std::pair(open + 1, i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> listItems(std::string_view list) {
    std::vector<std::string> items;
    std::string item;
    int depth = 0;
    for (const char c : list) {
        // Angle brackets count too, so "Map<string, any>, integer" is two items.
        depth += c == '(' || c == '<' ? 1 : c == ')' || c == '>' ? -1 : 0;
        if (c == ',' && depth == 0) {
            items.emplace_back(trim(item));
            item.clear();
        } else {
            item += c;
        }
    }
    // An empty list has no items, but "a," has two, the last one empty, so that a forgotten name
    // still takes its place.
    if (!trim(item).empty() || !items.empty()) {
        items.emplace_back(trim(item));
    }
    return items;
}

std::vector<ParameterName> parameterNamesOf(const Overload& overload) {
    std::vector<ParameterName> names;
    for (const std::string& item : listItems(overload.parameterNames)) {
        const std::size_t open = item.find('(');
        if (open == std::string::npos || !item.ends_with(")")) {
            names.push_back({item, std::nullopt});
        } else {
            // For "onDone(arrived)" the bracket is at 6 and the size is 15, so 7 characters from 7
            // on are taken. "onDone()" gives an empty list, not an absent one.
            const std::string_view inner = std::string_view(item).substr(open + 1, item.size() - open - 2);
            names.push_back({std::string(trim(std::string_view(item).substr(0, open))), listItems(inner)});
        }
    }
    return names;
}

std::size_t callbackArity(std::string_view type) {
    const auto arguments = callbackArgumentsIn(type);
    return arguments ? listItems(type.substr(arguments->first, arguments->second - arguments->first)).size() : 0;
}

std::string withArgumentNames(std::string_view type, const std::optional<std::vector<std::string>>& names) {
    const auto arguments = callbackArgumentsIn(type);
    if (!arguments || !names || names->size() != callbackArity(type)) {
        return std::string(type);
    }
    std::vector<std::string> named;
    const auto items = listItems(type.substr(arguments->first, arguments->second - arguments->first));
    for (std::size_t i = 0; i < items.size(); ++i) {
        named.push_back(concat((*names)[i], ": ", items[i]));
    }
    // The first piece still ends in "(" and the last begins with ")", so a result type or "?"
    // after the bracket is kept.
    return concat(type.substr(0, arguments->first), join(named, ", "), type.substr(arguments->second));
}

std::optional<std::vector<std::string>> callbackArgumentsOf(const ClassDescription& type, std::string_view member) {
    for (const auto& [name, arguments] : type.callbackArguments) {
        if (name == member) {
            return listItems(arguments);
        }
    }
    return std::nullopt;
}

}  // namespace hollin
