/*
 * Gives keyed pools readable type names, error logging and a root object that is made on first
 * use.
 */
#include "util/pool_support.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/host/log.h"

namespace hollin::pooling {

std::string fullNameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it must be released with free. It gives
    // null on failure, and the raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string simpleNameOf(const std::type_info& type) {
    const std::string full = fullNameOf(type);
    // Template arguments go first, since they may hold colons too: "a::Pool<b::Item>" becomes
    // "a::Pool", then "Pool".
    const std::string name = full.substr(0, full.find('<'));
    const std::size_t lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

bool check(bool holds, std::string_view complaint) {
    if (!holds) {
        Log::error(complaint);
    }
    return holds;
}

void logSecondReturn(const std::type_info& type, const std::string& key, const void* object) {
    const std::size_t hash = std::hash<const void*>()(object);
    Log::error(formatText("对象池__元素重复死亡_____{0}_______{1}___{2}_", simpleNameOf(type), key, hash));
}

Transform& Root::get(const std::string& name) {
    // The name counts only when an object is made.
    if (!object_) {
        object_ = SceneObject::create(name);
    }
    return object_->transform();
}

}  // namespace hollin::pooling
