#include "binding/class_description.h"

#include <algorithm>

#include "base/format.h"
#include "base/process_wide.h"

namespace hollin {

Overload& ClassDescription::add(Callable::Role role, std::string_view memberName, Overload overload) {
    auto callable = std::find_if(callables.begin(), callables.end(),
                                 [&](const Callable& each) { return each.role == role && each.name == memberName; });
    if (callable == callables.end()) {
        callables.push_back({role, std::string(memberName), concat(name, ".", memberName)});
        callable = callables.end() - 1;
    }
    return callable->overloads.emplace_back(std::move(overload));
}

std::vector<const ClassDescription*>& namedClasses() {
    return processWide<std::vector<const ClassDescription*>>();
}

}  // namespace hollin
