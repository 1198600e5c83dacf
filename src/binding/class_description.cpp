/*
 * Collects the members of a class as they are described, and keeps the process-wide lists of
 * classes.
 */
#include "binding/class_description.h"

#include <algorithm>

#include "base/format.h"
#include "base/process_wide.h"

namespace hollin {

// Role and name together identify an entry, so a getter and a setter may share a name. The class
// must have its name first: "Timer" and "start" are joined into "Timer.start" once, on creation.
// `callables` is a deque, so earlier references survive the `push_back`.
Callable& ClassDescription::callable(Callable::Role role, std::string_view memberName) {
    const auto found = std::find_if(callables.begin(), callables.end(),
                                    [&](const Callable& each) { return each.role == role && each.name == memberName; });
    if (found != callables.end()) {
        return *found;
    }
    callables.push_back({role, std::string(memberName), concat(name, ".", memberName)});
    return callables.back();
}

// The returned reference lasts only until the same callable gets another overload, since the
// vector may then move its elements.
Overload& ClassDescription::add(Callable::Role role, std::string_view memberName, Overload overload) {
    return callable(role, memberName).overloads.emplace_back(std::move(overload));
}

std::vector<const ClassDescription*>& namedClasses() {
    return processWide<std::vector<const ClassDescription*>>();
}

namespace {

/// A type of its own, since the process keeps one value of each type.
struct DescribedClasses {
    std::vector<const ClassDescription*> all;
};

}  // namespace

std::vector<const ClassDescription*>& describedClasses() {
    return processWide<DescribedClasses>().all;
}

}  // namespace hollin
