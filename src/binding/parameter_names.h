#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/class_description.h"

// The names that descriptions give parameters and callbacks' arguments, as one text each: "target, onDone(arrived)".
// Only the reference page reads them.

namespace hollin {

/// A parameter's name, and the names of its callback's arguments when it takes a callback: "onDone(arrived)".
struct ParameterName {
    std::string name;
    std::optional<std::vector<std::string>> arguments;
};

/// Splits a list at the commas that no bracket holds: "a, onDone(b, c)" gives "a" and "onDone(b, c)".
std::vector<std::string> listItems(std::string_view list);

std::vector<ParameterName> parameterNamesOf(const Overload& overload);

/// How many arguments the first callback or listener list in a type takes; 0 when it holds none.
std::size_t callbackArity(std::string_view type);

/// "function(boolean)?" with the name "arrived" is "function(arrived: boolean)?". Without a name for each
/// argument the type stays as it is.
std::string withArgumentNames(std::string_view type, const std::optional<std::vector<std::string>>& names);

/// The names that `calledWith` gave the callback of a member.
std::optional<std::vector<std::string>> callbackArgumentsOf(const ClassDescription& type, std::string_view member);

}  // namespace hollin
