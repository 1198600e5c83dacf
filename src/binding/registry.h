#pragma once

#include <initializer_list>

#include "binding/dispatch.h"
#include "binding/shared_classes.h"
#include "engine/scene/component.h"

// The one header that a bindings.cpp needs. It is heavy with templates: keep it out of every other header.

namespace hollin {

/// Takes the class descriptions. One description serves the scripts, the template loader and cloning.
/// A name is written as scripts write it, with its namespaces: "GUIButton", "WW.UtilPic", "QuarlEngine.Camera".
class Registry {
public:
    /// A class whose objects live in a `shared_ptr`: a plain class or an asset. `Base` is its nearest described base.
    template <class T, class Base = AnyObject>
    ClassBuilder<T> object(std::string_view name) {
        namedClasses().push_back(&classOf<T>);
        return describeUnnamed<T, Base>(name);
    }

    /// Templates and `AddComponent` can make it, unless it is abstract.
    template <class T, class Base = Component>
    ClassBuilder<T> component(std::string_view name) {
        if constexpr (std::is_default_constructible_v<T>) {
            classOf<T>.create = [] { return std::shared_ptr<AnyObject>(std::make_shared<T>()); };
        }
        return object<T, Base>(name);
    }

    /// A class that has only static members.
    template <class T>
    ClassBuilder<T> statics(std::string_view name) {
        nameClass(classOf<T>, name);
        return {};
    }

    /// A small struct that is copied: a plain table to scripts, a JSON object in templates.
    template <class T>
    ClassBuilder<T> record(std::string_view name) {
        ClassDescription& type = classOf<T>;
        nameClass(type, name);
        type.pushAsValue = [](lua_State* lua, AnyObject& box) { pushValue(lua, static_cast<Boxed<T>&>(box).value); };
        registerType(typeid(Boxed<T>), type);
        return {};
    }

    /// A record whose tables have the embedded module of that name as their metatable.
    template <class T>
    ClassBuilder<T> valueType(std::string_view name) {
        classOf<T>.isValueType = true;
        return record<T>(name);
    }

    template <class T>
    void enumeration(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> enumerators) {
        nameClass(classOf<T>, name);
        for (const auto& [enumeratorName, value] : enumerators) {
            addEnumerator(classOf<T>, enumeratorName, static_cast<int>(value));
        }
    }

    /// An array, a list or a map that reaches scripts only inside an `Any`, where nothing else reveals its type.
    template <class Shared>
    void container() {
        sharedClassOf<Shared>();
    }

private:
    static void nameClass(ClassDescription& type, std::string_view name);
    static void addEnumerator(ClassDescription& type, std::string_view name, int value);
};

}  // namespace hollin
