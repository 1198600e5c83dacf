#include "binding/reference_page.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "binding/parameter_names.h"
#include "binding/registry.h"

namespace hollin {
namespace {

using Role = Callable::Role;

struct Row {
    std::string member;
    std::string kind;
    std::string type;
    std::string note;
};

std::string code(std::string_view text) {
    return concat("`", text, "`");
}

/// A table cell holds no line break, and a "|" in it must be escaped, in code spans too.
std::string cell(std::string_view text) {
    return replaceAll(replaceAll(text, "|", "\\|"), "\n", " ");
}

/// The anchor that a Markdown renderer gives a heading: lower case, without punctuation other than "-" and "_".
std::string anchorOf(std::string_view heading) {
    std::string anchor;
    for (const char c : heading) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || std::isalnum(byte) || c == '-' || c == '_') {
            anchor += static_cast<char>(byte < 0x80 ? std::tolower(byte) : byte);
        } else if (c == ' ') {
            anchor += '-';
        }
    }
    return anchor;
}

/// A link to a section of the scripting guide, which lists what the class descriptions cannot.
std::string scriptingPage(std::string_view heading) {
    return concat("[scripting.md](scripting.md#", anchorOf(heading), ")");
}

bool isNamed(const TypeInfo& type) {
    return std::ranges::count(namedClasses(), &type) > 0;
}

const ClassDescription* namedClass(std::string_view name) {
    const auto found = std::ranges::find(namedClasses(), name, &ClassDescription::name);
    return found == namedClasses().end() ? nullptr : *found;
}

/// The classes that scripts meet only as values, or as the base of a named class. Each kind of array, list, map,
/// callback and listener list has a description of its own; the first few stand for all of them. A class that
/// scripts get as a Lua value of its own has no members to show.
std::vector<const ClassDescription*> unnamedClasses() {
    std::vector<const ClassDescription*> classes = {
        &classOf<AnyObject>,
        &classOf<Enumerator>,
        &classOf<EventField>,
        &classOf<EventChange>,
        &classOf<Boxed<Routine>>,
        &classOf<Boxed<RoutineHandle>>,
        &sharedClassOf<Array<Any>>(),
        &sharedClassOf<List<Any>>(),
        &sharedClassOf<Map<std::string, Any>>(),
        &sharedClassOf<Callback<void()>>(),
        &sharedClassOf<Event<Any>>(),
    };
    std::vector<const ClassDescription*> others;
    for (const ClassDescription* type : describedClasses()) {
        const auto sameName = [&](const ClassDescription* shown) { return shown->name == type->name; };
        const bool isShown = std::ranges::any_of(classes, sameName) || std::ranges::any_of(others, sameName);
        if (!isShown && !isNamed(*type) && !type->pushAsValue) {
            others.push_back(type);
        }
    }
    std::ranges::stable_sort(others, {}, &ClassDescription::name);
    classes.insert(classes.end(), others.begin(), others.end());
    return classes;
}

bool hasSection(const TypeInfo& type) {
    return isNamed(type) || std::ranges::count(unnamedClasses(), &type) > 0;
}

std::string linkTo(const TypeInfo& type) {
    return hasSection(type) ? concat("[", code(type.name), "](#", anchorOf(type.name), ")") : code(type.name);
}

std::string noteOf(const ClassDescription& type, std::string_view member) {
    std::vector<std::string> lines;
    for (const auto& [name, text] : type.notes) {
        if (name == member) {
            lines.push_back(text);
        }
    }
    return join(lines, " ");
}

bool isAuthored(const ClassDescription& type, std::string_view name) {
    return std::ranges::any_of(type.fields, [&](const AuthoredField& field) { return field.name == name; });
}

const Callable* findCallable(const ClassDescription& type, Role role, std::string_view name) {
    const auto found = std::ranges::find_if(
        type.callables, [&](const Callable& callable) { return callable.role == role && callable.name == name; });
    return found == type.callables.end() ? nullptr : &*found;
}

std::string floatsText(std::string_view type, std::initializer_list<float> components) {
    std::vector<std::string> texts;
    for (const float component : components) {
        texts.push_back(toText(component));
    }
    return concat(type, "(", join(texts, ", "), ")");
}

std::string objectLiteral(const AnyObject& object) {
    const Any value(const_cast<AnyObject*>(&object));
    if (const auto* v = value.unboxed<Vector2>()) {
        return floatsText("Vector2", {v->x, v->y});
    }
    if (const auto* v = value.unboxed<Vector3>()) {
        return floatsText("Vector3", {v->x, v->y, v->z});
    }
    if (const auto* v = value.unboxed<Vector4>()) {
        return floatsText("Vector4", {v->x, v->y, v->z, v->w});
    }
    if (const auto* q = value.unboxed<Quaternion>()) {
        return floatsText("Quaternion", {q->x, q->y, q->z, q->w});
    }
    if (const auto* c = value.unboxed<Color>()) {
        return floatsText("Color", {c->r, c->g, c->b, c->a});
    }
    return std::string(typeNameOf(object));
}

std::string quotedForLua(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            case '"':
            case '\\':
                quoted += concat("\\", std::string(1, c));
                break;
            default:
                quoted += c;
        }
    }
    return quoted + "\"";
}

/// Lua has no literal of an infinity or of NaN.
std::optional<std::string> unwrittenNumber(const Any& value) {
    const std::optional<double> number = value.number();
    if (number && std::isnan(*number)) {
        return "0/0";
    }
    if (number && std::isinf(*number)) {
        return *number < 0 ? "-math.huge" : "math.huge";
    }
    return std::nullopt;
}

/// A value as a script would write it. An enumerator is kept as its number, and named here by its parameter's type.
/// A 64-bit integer is LuaJIT's own kind of number, which a table does not take as the same key as a Lua number.
std::string literalOf(const Any& value, std::string_view typeName) {
    if (value.isAbsent()) {
        return "nil";
    }
    if (const bool* truth = value.getIf<bool>()) {
        return *truth ? "true" : "false";
    }
    if (const std::int64_t* wide = value.getIf<std::int64_t>()) {
        return concat(*wide, "LL");
    }
    if (const std::string* text = value.getIf<std::string>()) {
        return quotedForLua(*text);
    }
    if (const AnyObject* object = value.object()) {
        return objectLiteral(*object);
    }
    const ClassDescription* type = namedClass(typeName);
    const int* number = value.getIf<int>();
    if (type && number) {
        for (const auto& [name, enumeratorValue] : type->enumerators) {
            if (enumeratorValue == *number) {
                return concat(type->name, ".", name);
            }
        }
    }
    return unwrittenNumber(value).value_or(value.text());
}

/// The parameters before a final `...`, which are the ones that have names.
std::size_t fixedCount(const Overload& overload, const Signature& signature) {
    const std::size_t count = signature.parameters.size();
    return count - (overload.takesMore && count > 0 ? 1 : 0);
}

std::string resultsOf(const ClassDescription& type, std::string_view member, const Signature& signature) {
    std::vector<std::string> results;
    for (const std::string& result : signature.results) {
        results.push_back(withArgumentNames(result, callbackArgumentsOf(type, member)));
    }
    return results.empty() ? "" : concat(": ", join(results, ", "));
}

/// "(count: integer, [name: string = \"a\"]): boolean". A parameter in brackets may be left out, and then has that
/// value. A parameter without a name shows its type alone.
std::string overloadText(const ClassDescription& type, std::string_view member, const Overload& overload) {
    if (!overload.signature) {
        return "(...): ...";
    }
    const Signature signature = overload.signature();
    const std::vector<ParameterName> names = parameterNamesOf(overload);
    const std::size_t count = signature.parameters.size();
    const std::size_t fixed = fixedCount(overload, signature);
    const std::size_t firstDefault = fixed - std::min(fixed, overload.defaults.size());
    std::vector<std::string> parameters;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& parameterType = signature.parameters[i];
        std::string shown = parameterType;
        if (i < fixed && i < names.size()) {
            shown = concat(names[i].name, ": ", withArgumentNames(parameterType, names[i].arguments));
        }
        const bool hasDefault = i >= firstDefault && i < fixed;
        parameters.push_back(
            hasDefault ? concat("[", shown, " = ", literalOf(overload.defaults[i - firstDefault], parameterType), "]")
                       : shown);
    }
    return concat("(", join(parameters, ", "), ")", resultsOf(type, member, signature));
}

bool takesObject(const Overload& overload) {
    return overload.signature && overload.signature().takesObject;
}

/// The type of an accessor: what its getter gives, or what its setter takes.
std::string accessedType(const Callable& callable) {
    const Overload& overload = callable.overloads.front();
    if (!overload.signature) {
        return "any";
    }
    const Signature signature = overload.signature();
    if (!signature.results.empty()) {
        return signature.results.front();
    }
    return signature.parameters.empty() ? "any" : signature.parameters.back();
}

Row accessorRow(const ClassDescription& type, const Callable& getter) {
    const bool isStatic = getter.role == Role::StaticGetter;
    const Role setterRole = isStatic ? Role::StaticSetter : Role::Setter;
    std::string kind;
    if (getter.isEvent) {
        kind = isStatic ? "static event" : "event";
    } else {
        kind = isStatic ? "static property" : isAuthored(type, getter.name) ? "field" : "property";
        kind += findCallable(type, setterRole, getter.name) ? "" : ", read-only";
    }
    const std::string shown = withArgumentNames(accessedType(getter), callbackArgumentsOf(type, getter.name));
    return {getter.name, kind, code(shown), noteOf(type, getter.name)};
}

bool isWriteOnly(const ClassDescription& type, const Callable& setter) {
    return !findCallable(type, setter.role == Role::Setter ? Role::Getter : Role::StaticGetter, setter.name);
}

Row functionRow(const ClassDescription& type, const Callable& function) {
    const auto methods = std::ranges::count_if(function.overloads, takesObject);
    const bool mixed = methods > 0 && methods < std::ssize(function.overloads);
    std::vector<std::string> overloads;
    for (const Overload& overload : function.overloads) {
        const std::string text = overloadText(type, function.name, overload);
        overloads.push_back(concat(mixed && !takesObject(overload) ? "static " : "", code(text)));
    }
    const std::string kind = function.role == Role::Operator ? "operator"
                             : mixed                         ? "method or static"
                             : methods > 0                   ? "method"
                                                             : "static";
    return {function.name, kind, join(overloads, "<br>"), noteOf(type, function.name)};
}

std::vector<Row> rowsOf(const ClassDescription& type) {
    std::vector<Row> rows;
    for (const RecordField& field : type.recordFields) {
        const std::string kind = isAuthored(type, field.name) ? "field" : "property";
        const std::string fieldType = field.typeName ? field.typeName() : "any";
        const std::string shown = withArgumentNames(fieldType, callbackArgumentsOf(type, field.name));
        rows.push_back({field.name, kind, code(shown), noteOf(type, field.name)});
    }
    for (const Callable& callable : type.callables) {
        switch (callable.role) {
            case Role::Getter:
            case Role::StaticGetter:
                rows.push_back(accessorRow(type, callable));
                break;
            case Role::Setter:
            case Role::StaticSetter:
                if (isWriteOnly(type, callable)) {
                    const bool isStatic = callable.role == Role::StaticSetter;
                    const std::string shown =
                        withArgumentNames(accessedType(callable), callbackArgumentsOf(type, callable.name));
                    rows.push_back({callable.name, isStatic ? "static property, write-only" : "property, write-only",
                                    code(shown), noteOf(type, callable.name)});
                }
                break;
            case Role::Function:
            case Role::Operator:
                rows.push_back(functionRow(type, callable));
                break;
        }
    }
    if (type.enumerators.empty()) {
        for (const auto& [name, value] : type.constants) {
            rows.push_back({name, "constant", code(concat("= ", literalOf(value, ""))), noteOf(type, name)});
        }
    }
    for (const auto& [name, value] : type.enumerators) {
        rows.push_back({name, "enum value", code(concat("= ", toText(value))), noteOf(type, name)});
    }
    return rows;
}

std::string whatItIs(const ClassDescription& type) {
    if (!type.enumerators.empty()) {
        return "Enumeration. Each value is an object, compared with `==`; a parameter also takes its number.";
    }
    if (type.isValueType) {
        return concat("Value type: a plain table, also reachable as ", code(concat("QuarlEngine.", type.name)),
                      ". Its other members and its arithmetic: see ", scriptingPage("the value types' own members"),
                      ".");
    }
    if (type.pushAsValue) {
        return "Record: a plain table to scripts, and a JSON object in templates.";
    }
    if (!type.isInstance) {
        return "Static members only.";
    }
    const bool isComponent = type.derivesFrom(classOf<Component>);
    const std::string what = !isComponent ? "Class" : type.create ? "Component" : "Abstract component";
    return type.base ? concat(what, ", based on ", linkTo(*type.base), ".") : concat(what, ".");
}

std::string templateLine(const ClassDescription& type) {
    std::vector<std::string> fields;
    for (const AuthoredField& field : type.fields) {
        fields.push_back(field.typeName ? concat(code(field.name), " (", code(field.typeName()), ")")
                                        : code(field.name));
    }
    return fields.empty() ? "" : concat("Templates set: ", join(fields, ", "), ".\n\n");
}

std::string needsLine(const ClassDescription& type) {
    std::vector<std::string> needed;
    for (const TypeInfo* component : type.neededComponents) {
        needed.push_back(linkTo(*component));
    }
    return needed.empty() ? ""
                          : concat("Needs ", join(needed, ", "), ", which is added first where it is missing.\n\n");
}

std::string tableOf(const std::vector<Row>& rows) {
    if (rows.empty()) {
        return "No members of its own.\n\n";
    }
    std::string table = "| Member | Kind | Type or parameters | Note |\n|---|---|---|---|\n";
    for (const Row& row : rows) {
        table +=
            concat("| ", cell(code(row.member)), " | ", row.kind, " | ", cell(row.type), " | ", cell(row.note), " |\n");
    }
    return table + "\n";
}

/// A class within a class shows among the classes of the outer one's namespace.
std::string namespaceOf(std::string_view name) {
    std::string_view space = name;
    do {
        const std::size_t dot = space.rfind('.');
        space = dot == std::string_view::npos ? "" : space.substr(0, dot);
    } while (!space.empty() && namedClass(space));
    return std::string(space);
}

std::string headingOf(const std::string& space) {
    return space.empty() ? "Globals" : concat("Namespace ", code(space));
}

const char* const introduction = R"(# Script interface reference

Every class that a script can reach, with its members, as the client describes them to its scripts, its templates
and its cloning. `hollin-reference` makes this page from those descriptions; do not edit it by hand.

How to read the types:

- A **method** takes its object first: `object:Method(...)`, or `Class.Method(object, ...)`; the object is not
  among the parameters shown. A **static** is called with `.` on the class table. A **field** is a property that
  templates set as well. An **event** serves only in `e = e + fn` and `e = e - fn`; its type is that of its
  listeners.
- A class has the members of its bases too, except `New`; they are listed with the base.
- `T?` may be nil, both ways: a parameter takes nil as an absent value, and a result or property may be nil. A type
  without `?` gives no nil, and as a parameter refuses nil with an error, except these: a `string` parameter takes
  nil as "" (so does `string or integer`), a `copy of List<T>` parameter takes nil as an empty list, a
  `RunningRoutine` parameter takes nil as a routine that has ended, and `any` and `...` include nil. A `!` after one
  of these, as in `string!`, refuses nil all the same. `A or B` takes either; `(A or B)?` also nil.
- A parameter shows as `name: T`, in the order in which a call passes it. `[name: T = v]` may be left out, and is
  then `v`, written as a script would write it. `...` stands for any further arguments.
- `out T` takes a placeholder, and the value comes back as a further result, after the function's own. A
  `placeholder` parameter takes any value, nil too, and never reads it: a result comes back in its place, as for
  `out`.
- `T[]` is a native array, indexed from 0, with `.Length`; `List<T>` is a native list, with `.Count` as well, and
  `Map<K, V>` a native map. All three are shared with native code: a change that either side makes, the other sees.
  As a parameter each also takes a Lua sequence (a table for a map), which is then copied, and `byte[]` also a Lua
  string.
- `copy of List<T>` is a list made anew for the script at each read: changing it changes nothing native, so a
  property of this type is changed by giving it a whole new value. As a parameter it takes a Lua sequence, an array
  or a list, read as a copy, and `copy of List<byte>` also a Lua string.
- `function(a: A): R` takes a Lua function or a native callback, which gets `a`. `Listeners(a: A)` is a listener
  list whose listeners get `a`.
- `class` is a class table or a class name. `integer` and `number` are Lua numbers. `int64` is LuaJIT's 64-bit
  integer, written `2000LL`; a parameter also takes a whole Lua number, but as a table key `2000LL` is not `2000`.

The value types' own functions, computed fields and constants, the `cs` table and the dispatch globals are no class
descriptions, and so not here: [scripting.md](scripting.md) lists them.

## Contents

)";

/// A heading's link, followed by a link to each of its classes, so that a class is found from the top of the page.
std::string contentsLine(const std::string& heading, const std::vector<const ClassDescription*>& classes) {
    std::vector<std::string> links;
    for (const ClassDescription* type : classes) {
        links.push_back(linkTo(*type));
    }
    return concat("- [", heading, "](#", anchorOf(heading), "): ", join(links, ", "), "\n");
}

/// Every class that the page shows, once each.
std::vector<const ClassDescription*> shownClasses() {
    std::vector<const ClassDescription*> classes;
    for (const ClassDescription* type : namedClasses()) {
        if (std::ranges::count(classes, type) == 0) {
            classes.push_back(type);
        }
    }
    const std::vector<const ClassDescription*> unnamed = unnamedClasses();
    classes.insert(classes.end(), unnamed.begin(), unnamed.end());
    return classes;
}

/// A callback that a member holds or gives needs a name for each of its arguments, from `calledWith`.
void checkCallbackOf(const ClassDescription& type, std::string_view member, std::string_view shownType,
                     std::vector<std::string>& faults) {
    const std::size_t arity = callbackArity(shownType);
    const auto names = callbackArgumentsOf(type, member);
    const std::size_t named = names ? names->size() : 0;
    if (arity != named) {
        faults.push_back(
            concat(type.name, ".", member, ": its callback takes ", arity, " arguments, ", named, " named"));
    }
}

void checkOverload(const ClassDescription& type, const Callable& function, const Overload& overload,
                   std::vector<std::string>& faults) {
    if (!overload.signature) {
        return;
    }
    const Signature signature = overload.signature();
    const std::vector<ParameterName> names = parameterNamesOf(overload);
    const std::size_t fixed = fixedCount(overload, signature);
    const std::string member = concat(type.name, ".", function.name);
    const auto named = std::ranges::count_if(names, [](const ParameterName& each) { return !each.name.empty(); });
    if (names.size() != fixed || std::cmp_not_equal(named, fixed)) {
        faults.push_back(concat(member, ": ", fixed, " parameters, ", named, " names"));
        return;
    }
    for (std::size_t i = 0; i < fixed; ++i) {
        const std::size_t arity = callbackArity(signature.parameters[i]);
        const std::size_t namedArguments = names[i].arguments ? names[i].arguments->size() : 0;
        if (arity != namedArguments) {
            faults.push_back(concat(member, ": the callback ", names[i].name, " takes ", arity, " arguments, ",
                                    namedArguments, " named"));
        }
    }
    for (const std::string& result : signature.results) {
        checkCallbackOf(type, function.name, result, faults);
    }
}

void checkClass(const ClassDescription& type, std::vector<std::string>& faults) {
    for (const RecordField& field : type.recordFields) {
        checkCallbackOf(type, field.name, field.typeName ? field.typeName() : "any", faults);
    }
    for (const Callable& callable : type.callables) {
        switch (callable.role) {
            case Role::Getter:
            case Role::StaticGetter:
                checkCallbackOf(type, callable.name, accessedType(callable), faults);
                break;
            case Role::Setter:
            case Role::StaticSetter:
                if (isWriteOnly(type, callable)) {
                    checkCallbackOf(type, callable.name, accessedType(callable), faults);
                }
                break;
            case Role::Function:
            case Role::Operator:
                for (const Overload& overload : callable.overloads) {
                    checkOverload(type, callable, overload, faults);
                }
                break;
        }
    }
}

}  // namespace

std::vector<std::string> unnamedParameters() {
    std::vector<std::string> faults;
    for (const ClassDescription* type : shownClasses()) {
        checkClass(*type, faults);
    }
    return faults;
}

std::string markedAbsent(std::string name) {
    int depth = 0;
    bool severalWords = false;
    for (const char c : name) {
        depth += c == '(' || c == '<' ? 1 : c == ')' || c == '>' ? -1 : 0;
        severalWords = severalWords || (c == ' ' && depth == 0);
    }
    return severalWords ? concat("(", name, ")?") : name + "?";
}

std::string classSection(const ClassDescription& type) {
    std::string section = concat("### ", code(type.name), "\n\n", whatItIs(type), "\n\n");
    const std::string note = noteOf(type, "");
    section += note.empty() ? "" : note + "\n\n";
    section += needsLine(type) + templateLine(type);
    return section + tableOf(rowsOf(type));
}

std::string referencePage() {
    std::map<std::string, std::vector<const ClassDescription*>> spaces;
    for (const ClassDescription* type : namedClasses()) {
        auto& classes = spaces[namespaceOf(type->name)];
        if (std::ranges::count(classes, type) == 0) {
            classes.push_back(type);
        }
    }
    const std::string valuesHeading = "Values without a global name";
    std::string page = introduction;
    for (auto& [space, classes] : spaces) {
        std::ranges::stable_sort(classes, {}, [](const ClassDescription* type) { return type->name; });
        page += contentsLine(headingOf(space), classes);
    }
    page += contentsLine(valuesHeading, unnamedClasses()) + "\n";
    for (const auto& [space, classes] : spaces) {
        page += concat("## ", headingOf(space), "\n\n");
        for (const ClassDescription* type : classes) {
            page += classSection(*type);
        }
    }
    page += concat("## ", valuesHeading, "\n\n",
                   "Scripts get these as values, or as the bases of named classes, and find no class table of theirs. "
                   "Each kind of array, list, map, callback and listener list has the members shown here, with its "
                   "own types in place of `any`.\n\n");
    for (const ClassDescription* type : unnamedClasses()) {
        page += classSection(*type);
    }
    return page;
}

}  // namespace hollin
