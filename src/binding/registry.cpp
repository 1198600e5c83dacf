/*
 * Fills in class descriptions for the registration templates, storing each enumerator twice: as a
 * plain number and as a shared object.
 */
#include "binding/registry.h"

namespace hollin {

void Registry::nameClass(ClassDescription& type, std::string_view name) {
    type.name = name;
    // The list keeps only the address, so the description must outlive it.
    namedClasses().push_back(&type);
}

void Registry::addEnumerator(ClassDescription& type, std::string_view name, int value) {
    type.enumerators.emplace_back(name, value);
    type.constants.emplace_back(name, std::make_shared<Enumerator>(type, std::string(name), value));
}

}  // namespace hollin
