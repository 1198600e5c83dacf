#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/scene_object.h"
#include "util/log_text.h"

// What the two families of keyed pools share.

namespace hollin::pooling {

/// How a pool holds a `T`: weakly when the scene owns it.
template <class T>
using Reference = std::conditional_t<std::is_base_of_v<Component, T> || std::is_same_v<SceneObject, T>, Handle<T>,
                                     std::shared_ptr<T>>;

/// With and without its namespaces.
std::string fullNameOf(const std::type_info& type);
std::string simpleNameOf(const std::type_info& type);

/// The size of a batch or of an idle list, for a caller that asked for `requested`.
constexpr int positiveCount(int requested) {
    return requested < 1 ? 3 : requested;
}

/// Logs `complaint` as an error unless `holds`, which it gives back.
bool check(bool holds, std::string_view complaint);

template <class Key>
void requireKey(const Key& key) {
    if (isAbsentValue(key)) {
        throw ArgumentError("a pool needs a key");
    }
}

template <class Key>
bool checkReturnedKey(const Key& key) {
    return check(!isAbsentValue(key), "错误_对象池死亡事件___assetsOnlyPath不能为null ");
}

void logSecondReturn(const std::type_info& type, const std::string& key, const void* object);

/// The scene object under which a pool's owner keeps its objects.
class Root {
public:
    /// Makes the object, with this name, when there is none.
    Transform& get(const std::string& name);
    void destroy() { destroyNow(object_); }

private:
    Handle<SceneObject> object_;
};

template <class T>
std::string rootNameOf() {
    return simpleNameOf(typeid(T)) + ".ObjectPool.Father";
}

}  // namespace hollin::pooling
