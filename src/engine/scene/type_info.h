#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/any_object.h"

namespace hollin {

class AuthoredValue;
class CloneMap;

/// A field that templates set and that copies take over. `owner` points to the `AnyObject` of a class, or to a record.
struct AuthoredField {
    std::string name;
    void (*load)(void* owner, const AuthoredValue& value);
    void (*copy)(void* to, void* from, const CloneMap& clones);
    std::string (*typeName)() = nullptr;  ///< As scripts name its type, for the reference of their interface.
};

/// What the engine knows of a class, a record or an enumeration at run time. The class descriptions fill it in.
struct TypeInfo {
    std::string name;  ///< With its namespaces, as scripts write it. Empty while the type is undescribed.
    const TypeInfo* base = nullptr;
    bool (*isInstance)(const AnyObject& object) = nullptr;
    std::shared_ptr<AnyObject> (*create)() = nullptr;
    std::vector<AuthoredField> fields;
    std::vector<const TypeInfo*> neededComponents;  ///< Added to an object before this component, when it lacks them.
    std::vector<std::pair<std::string, int>> enumerators;

    bool isDescribed() const { return !name.empty(); }
    std::string_view shortName() const;
    bool derivesFrom(const TypeInfo& other) const;
    bool accepts(const AnyObject& object) const { return isInstance && isInstance(object); }

    /// Looks in the base classes too.
    const AuthoredField* findField(std::string_view fieldName) const;

    /// Sets the fields that the members of `value` name; `except` is not a field. An unknown name is a FormatError.
    void loadFields(void* owner, const AuthoredValue& value, std::string_view except = {}) const;

    /// Base classes first, each in the order of its description.
    void copyFields(void* to, void* from, const CloneMap& clones) const;
};

void registerType(const std::type_info& nativeType, const TypeInfo& type);

/// By its full name or, failing that, by its name without namespaces.
const TypeInfo* findType(std::string_view name);

/// By its native class. Null, or for `describedType` a CastError, when it has no description.
const TypeInfo* findType(const std::type_info& nativeType);
const TypeInfo& describedType(const std::type_info& nativeType);

/// The object's class, or its nearest described base; null when there is none.
const TypeInfo* typeOf(const AnyObject& object);

std::string_view typeNameOf(const AnyObject& object);

}  // namespace hollin
