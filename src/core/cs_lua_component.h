#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/any.h"
#include "base/ordered_map.h"
#include "base/sequences.h"
#include "engine/scene/component.h"

namespace hollin {

class LuaFunction;

/// A named object that a template hands to its script.
struct LuaObjArgs final : AnyObject {
    std::shared_ptr<Object> object() const;
    void setObject(const std::shared_ptr<Object>& object) { value = object; }

    std::string name;
    Any value;  ///< Holds an asset strongly, and a part of the scene weakly.
};

/// Binds its object to an instance of a script class, and forwards its lifecycle to the scripts. One that is created
/// before the main script has run stays unbound until `bind` is called again, as the lookups of the "cs" table do.
class CSLuaComponent : public Component {
public:
    /// The script path for the next component that binds without one of its own.
    static inline std::optional<std::string> PreLuaScript;

    /// The arguments of "LuaCompCall" and "LuaCompDragReceive", which every component fills anew for each call. The
    /// host copies them to the script before the script runs, so a nested call may overwrite them.
    static inline Array<Any> callArgs = Array<Any>::ofLength(3);
    static inline Array<Any> dragArgs = Array<Any>::ofLength(3);

    std::string luaScript;  ///< With "/" between its parts, and no extension.
    std::string luaTag;
    List<std::shared_ptr<LuaObjArgs>> argObjs;
    std::string path;

    Map<std::string, Any> dic;
    std::string luaScriptName;
    double luaComponentObject = 0;  ///< The id that the scripts gave the instance.
    std::optional<std::string> luaFullTypeName;
    bool awakeDone = false;
    bool isDestroyed = false;  ///< True from just before "LuaCompOnDestroy".
    std::vector<Any> luaArgs;  ///< What start, enable, disable and destroy pass; empty until it is bound.

    /// Asks "LuaCompAwake" for the instance, unless that was done. When it fails, it is not tried again.
    virtual void bind();

    void callLuaFunction(const std::string& funtionName, const std::optional<std::string>& args);

    /// Tells the script that a `DragItem` was dropped on this object.
    void DragReveive(Handle<Component> item);

protected:
    void onCreate() override { bind(); }
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void indexArguments();
    void createInstance();
    void forward(const LuaFunction& dispatcher) const;

    bool argumentsIndexed_ = false;
};

/// Marks the root of a scripted screen.
class CSUIBase : public CSLuaComponent {};

}  // namespace hollin
