#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/any.h"
#include "engine/scene/type_info.h"

struct lua_State;

namespace hollin {

/// How well a script value fits a parameter. The overload with the highest sum is called, the first on a tie.
enum class Fit { None, Convertible, Derived, Exact };

/// An overload as the reference of the script interface shows it. Only that page asks for one; no call does.
struct Signature {
    bool takesObject = false;             ///< A method: its object comes first, and is not among the parameters.
    std::vector<std::string> parameters;  ///< Type names in a script's terms; "out T" for an output.
    std::vector<std::string> results;     ///< The function's own, then the outputs.
};

struct Overload {
    int (*invoke)(lua_State*);
    std::vector<Fit (*)(lua_State*, int index)> parameters;
    bool takesMore = false;     ///< Any number of further arguments may follow.
    std::vector<Any> defaults;  ///< For the last parameters.

    /// The Lua function for a callable that has no other overload.
    int (*enter)(lua_State*) = nullptr;

    Signature (*signature)() = nullptr;

    /// The names of the parameters after the object and before any `...`, as the reference shows them:
    /// "mono, instId, radius, type". A callback's parameter names its arguments too: "target, onDone(arrived)".
    std::string parameterNames;
};

/// One name under which scripts reach native code. An object is the first argument of its methods and accessors.
struct Callable {
    enum class Role { Function, Getter, Setter, StaticGetter, StaticSetter, Operator };

    Role role;
    std::string name;
    std::string qualifiedName;
    std::vector<Overload> overloads;
    bool isEvent = false;  ///< Changed only with `e = e + fn` and `e = e - fn`.
};

/// A member of a record, which scripts see as a field of a plain table.
struct RecordField {
    std::string name;
    void (*push)(lua_State*, void* record);
    void (*read)(lua_State*, int index, void* record);
    std::string (*typeName)() = nullptr;
};

/// All that is known of a class, a record or an enumeration: the engine's part, and what scripts see.
struct ClassDescription : TypeInfo {
    std::deque<Callable> callables;
    std::vector<std::pair<std::string, Any>> constants;
    std::vector<RecordField> recordFields;

    /// True for a record whose tables have the embedded module of the same name as their metatable.
    bool isValueType = false;

    /// Set for objects that scripts get as a Lua value of their own instead of as userdata.
    void (*pushAsValue)(lua_State*, AnyObject& object) = nullptr;

    /// Short lines for the reference page, on the member of that name, or on the class itself under "".
    std::vector<std::pair<std::string, std::string>> notes;

    /// The names of the arguments of the callback that the member of that name holds, gives or calls, for the page.
    std::vector<std::pair<std::string, std::string>> callbackArguments;

    Callable& callable(Callable::Role role, std::string_view memberName);
    Overload& add(Callable::Role role, std::string_view memberName, Overload overload);
};

/// The description of `T`. It exists from the start, so classes may be described in any order.
template <class T>
inline ClassDescription classOf;

/// An enumerator as scripts hold it. There is one object for each, so `==` works.
struct Enumerator final : AnyObject {
    Enumerator(const ClassDescription& enumeration, std::string enumeratorName, int number)
        : type(enumeration), name(std::move(enumeratorName)), value(number) {}

    std::string displayText() const override { return name; }

    const ClassDescription& type;
    std::string name;
    int value;
};

/// The classes that scripts find by name, in the order of their description.
std::vector<const ClassDescription*>& namedClasses();

/// Every class of objects described to scripts, with a name or without, once each, in the order of description.
std::vector<const ClassDescription*>& describedClasses();

}  // namespace hollin
