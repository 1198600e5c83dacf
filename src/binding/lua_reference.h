#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/any.h"
#include "base/errors.h"

struct lua_State;

namespace hollin {

class LuaMachine;
struct MachineLink;

/// An error that a script raised, with the script's stack at that point.
class ScriptError : public Error {
public:
    ScriptError(const std::string& message, std::string stack) : Error(message), stack_(std::move(stack)) {}

    std::string_view typeName() const override { return "ScriptError"; }
    std::string_view stack() const override { return stack_; }

private:
    std::string stack_;
};

/// A borrowed function that works on the Lua stack. Only for parameters.
class StackWork {
public:
    template <class Function>
    StackWork(const Function& function)
        : function_(&function),
          call_([](const void* erased, lua_State* lua) { (*static_cast<const Function*>(erased))(lua); }) {}

    void operator()(lua_State* lua) const { call_(function_, lua); }

private:
    const void* function_;
    void (*call_)(const void*, lua_State*);
};

/// Keeps a script value alive for native code. Any thread may drop it; the machine frees its slot on its next step.
/// It is dead once it was disposed or its machine is gone.
class LuaReference final : public AnyObject {
public:
    /// Refers to the value at `index` of the stack.
    LuaReference(lua_State* lua, int index, std::string name = {});
    ~LuaReference() override;

    bool isAlive() const;
    const std::string& name() const { return name_; }

    /// The address of the value, by which two references to one value are told to be the same.
    const void* identity() const { return identity_; }

    /// For holders that count by hand. The count starts at 1; the last release tells the machine's owner the
    /// reference's name and disposes of it.
    void addReference() { ++count_; }
    void release();
    void dispose();

    /// Pushes the value, or nil when the reference is dead.
    void push(lua_State* lua) const;

    /// Runs `work` in protected mode with the value on top of the stack. Does nothing when the reference is dead.
    void use(StackWork work) const;

    std::string displayText() const override;

private:
    std::shared_ptr<MachineLink> link_;
    std::string name_;
    const void* identity_;
    int slot_;
    int count_ = 1;
};

/// What script functions and tables have in common: they are false while they are empty or dead.
class LuaValue {
public:
    LuaValue() = default;
    LuaValue(std::nullptr_t) {}
    explicit LuaValue(std::shared_ptr<LuaReference> reference) : reference_(std::move(reference)) {}

    explicit operator bool() const { return reference_ && reference_->isAlive(); }

    const std::shared_ptr<LuaReference>& sharedObject() const { return reference_; }

    bool operator==(const LuaValue& other) const { return identity() == other.identity(); }

private:
    const void* identity() const { return *this ? reference_->identity() : nullptr; }

    std::shared_ptr<LuaReference> reference_;
};

/// A script function. Calling an empty or dead one does nothing; a script's error is thrown as a ScriptError.
class LuaFunction : public LuaValue {
public:
    using LuaValue::LuaValue;

    /// Gives all the function's results.
    std::vector<Any> call(std::span<const Any> arguments) const;

    template <class... Arguments>
    std::vector<Any> operator()(const Arguments&... arguments) const {
        const std::initializer_list<Any> list = {Any(arguments)...};
        return call(list);
    }
};

/// A script table.
class LuaTable : public LuaValue {
public:
    using LuaValue::LuaValue;

    Any get(const Any& key) const;
    void set(const Any& key, const Any& value) const;

    /// Empty when the field holds no function.
    LuaFunction function(const std::string& key) const;
};

}  // namespace hollin
