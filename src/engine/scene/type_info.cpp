#include "engine/scene/type_info.h"

#include <typeindex>
#include <unordered_map>

#include "base/process_wide.h"
#include "engine/assets/authored_value.h"

namespace hollin {
namespace {

struct Types {
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byNativeType;
};

const TypeInfo* nearestDescribedBase(const AnyObject& object) {
    const TypeInfo* nearest = nullptr;
    for (const TypeInfo* type : processWide<Types>().all) {
        if (type->accepts(object) && (!nearest || type->derivesFrom(*nearest))) {
            nearest = type;
        }
    }
    return nearest;
}

}  // namespace

std::string_view TypeInfo::shortName() const {
    return std::string_view(name).substr(name.rfind('.') + 1);
}

bool TypeInfo::derivesFrom(const TypeInfo& other) const {
    const TypeInfo* type = this;
    while (type && type != &other) {
        type = type->base;
    }
    return type != nullptr;
}

const AuthoredField* TypeInfo::findField(std::string_view fieldName) const {
    for (const AuthoredField& field : fields) {
        if (field.name == fieldName) {
            return &field;
        }
    }
    return base ? base->findField(fieldName) : nullptr;
}

void TypeInfo::loadFields(void* owner, const AuthoredValue& value, std::string_view except) const {
    for (const auto& [fieldName, member] : value.members()) {
        if (const AuthoredField* field = findField(fieldName)) {
            field->load(owner, member);
        } else if (fieldName != except) {
            member.fail("a field of " + name);
        }
    }
}

void TypeInfo::copyFields(void* to, void* from, const CloneMap& clones) const {
    if (base) {
        base->copyFields(to, from, clones);
    }
    for (const AuthoredField& field : fields) {
        field.copy(to, from, clones);
    }
}

void registerType(const std::type_info& nativeType, const TypeInfo& type) {
    Types& types = processWide<Types>();
    types.all.push_back(&type);
    types.byNativeType[nativeType] = &type;
    types.byName[type.name] = &type;
    types.byName.emplace(type.shortName(), &type);
}

const TypeInfo* findType(std::string_view name) {
    const auto& byName = processWide<Types>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* findType(const std::type_info& nativeType) {
    const auto& byNativeType = processWide<Types>().byNativeType;
    const auto found = byNativeType.find(nativeType);
    return found == byNativeType.end() ? nullptr : found->second;
}

const TypeInfo& describedType(const std::type_info& nativeType) {
    const TypeInfo* type = findType(nativeType);
    if (!type) {
        throw CastError(std::string("the class ") + nativeType.name() + " has no description");
    }
    return *type;
}

const TypeInfo* typeOf(const AnyObject& object) {
    const TypeInfo*& type = processWide<Types>().byNativeType[typeid(object)];
    if (!type) {
        type = nearestDescribedBase(object);
    }
    return type;
}

std::string_view typeNameOf(const AnyObject& object) {
    const TypeInfo* type = typeOf(object);
    return type ? std::string_view(type->name) : "object";
}

}  // namespace hollin
