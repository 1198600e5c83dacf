#pragma once

#include <string>
#include <vector>

#include "binding/class_description.h"

// The reference of the script interface, made from the class descriptions alone, so that it cannot drift from them.

namespace hollin {

/// Every named class, grouped by namespace, then the classes that scripts meet only as values; in Markdown.
/// The order comes from the names alone, and each class lists its members in the order of its description.
std::string referencePage();

/// Each member whose parameters, or whose callback's arguments, are not all named, with what is missing, as
/// "MapNavAgent.AddGAgent: 4 parameters, 0 names". The page is written only when there is none.
std::vector<std::string> unnamedParameters();

/// The section of one class: what it is, what templates set, and a row for each member.
std::string classSection(const ClassDescription& type);

}  // namespace hollin
