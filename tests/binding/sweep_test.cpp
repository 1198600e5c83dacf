/*
 * Forks a child process for each class that has callables, so that a crash or a hang ends that
 * child alone and the parent goes on to the next class. In the child, confineToScratch comes
 * first; sweep then starts a client, registers four native helpers and calls the function that the
 * Lua driver returns. The driver's notes go to shared memory, where the parent finds the last one
 * if the child's status is not 0.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "base/files.h"
#include "base/format.h"
#include "binding/class_tables.h"
#include "binding/dispatch.h"
#include "binding/lua_machine.h"
#include "binding/stack.h"
#include "core/lua_script_mgr.h"
#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/programs.h"

// Walks the class descriptions and lets sweep.lua attack every member, each class in a process of its own.

namespace hollin {
namespace {

constexpr int shareCount = 16;
constexpr int secondsUntilHung = 60;
constexpr std::size_t noteSize = 512;

/// Shared with the parent process, which reads it when the child has died.
char* lastCall = nullptr;

int note(lua_State* lua) {
    std::snprintf(lastCall, noteSize, "%s", std::string(textAt(lua, 1)).c_str());
    // A new alarm replaces the pending one, so the time counts from the latest note and not from
    // the start of the class. If it runs out, SIGALRM ends the child.
    alarm(secondsUntilHung);
    return 0;
}

int classes(lua_State* lua) {
    lua_newtable(lua);
    for (const ClassDescription* type : namedClasses()) {
        pushClassTable(lua, *type);
        // The class table is on top here, so the array is at -2, and its length plus one is the
        // next free index.
        lua_rawseti(lua, -2, static_cast<int>(lua_objlen(lua, -2)) + 1);
    }
    return 1;
}

void pushMember(lua_State* lua, const ClassDescription& type, const Callable& callable, const Overload& overload) {
    lua_newtable(lua);
    pushText(lua, callable.qualifiedName);
    lua_setfield(lua, -2, "name");
    // An overload that takes more gets two extra arguments: three declared parameters then give an
    // arity of 5.
    lua_pushinteger(lua, std::ssize(overload.parameters) + (overload.takesMore ? 2 : 0));
    lua_setfield(lua, -2, "arity");
    // The pointer is borrowed, so the class description must outlive the Lua table. fits() reads
    // it back as const.
    lua_pushlightuserdata(lua, const_cast<Overload*>(&overload));
    lua_setfield(lua, -2, "overload");
    pushCallable(lua, callable);
    lua_setfield(lua, -2, "call");
    for (const Callable& other : type.callables) {
        const bool isPair = callable.role == Callable::Role::StaticSetter && other.role == Callable::Role::StaticGetter;
        if (isPair && other.name == callable.name) {
            pushCallable(lua, other);
            lua_setfield(lua, -2, "staticGetter");
        }
    }
}

int membersOf(lua_State* lua) {
    const ClassDescription& type = required(classAt(lua, 1));
    lua_newtable(lua);
    for (const Callable& callable : type.callables) {
        // A callable with three overloads gives three entries with the same name and call.
        for (const Overload& overload : callable.overloads) {
            pushMember(lua, type, callable, overload);
            lua_rawseti(lua, -2, static_cast<int>(lua_objlen(lua, -2)) + 1);
        }
    }
    return 1;
}

// Takes a member's table, a position counted from 1 and the value to try, which has to be at stack
// index 3. A position past the declared parameters counts as convertible: with three parameters,
// position 4 becomes index 3 and is not looked up.
int fits(lua_State* lua) {
    lua_getfield(lua, 1, "overload");
    const auto& parameters = static_cast<const Overload*>(lua_touserdata(lua, -1))->parameters;
    const std::size_t position = integerAt(lua, 2) - 1;
    lua_pushinteger(lua,
                    static_cast<int>(position < parameters.size() ? parameters[position](lua, 3) : Fit::Convertible));
    return 1;
}

/// Relative paths land in the scratch folder, and so does the log. Root gives up its rights, so that a fault in a call
/// that deletes files cannot reach far.
void confineToScratch(const std::string& folder) {
    constexpr uid_t nobody = 65534;
    // chmod has to come before setuid, since the process may no longer change root's folder
    // afterwards, yet still has to create its own folders there.
    if (geteuid() == 0 && (chmod(scratchPath("").c_str(), 0777) != 0 || setuid(nobody) != 0)) {
        std::abort();
    }
    setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    makeFolders(folder + "/app");
    Application::facts().dataPath = folder + "/app";
    Application::facts().persistentDataPath = folder + "/user";
    Application::facts().windowWidth = 32;
    Application::facts().windowHeight = 32;
    // A failed open gives -1, which makes dup2 fail too, so one check covers both.
    if (chdir(folder.c_str()) != 0 ||
        dup2(open((folder + ".log").c_str(), O_WRONLY | O_CREAT, 0600), STDERR_FILENO) < 0) {
        std::abort();
    }
}

[[noreturn]] void sweep(const ClassDescription& type, const std::string& driver) {
    const Client client;
    LuaScriptMgr::lua->protect([&](lua_State* lua) {
        lua_register(lua, "note", rawFunction<note>);
        lua_register(lua, "classes", rawFunction<classes>);
        lua_register(lua, "membersOf", rawFunction<membersOf>);
        lua_register(lua, "fits", rawFunction<fits>);
        if (luaL_loadbuffer(lua, driver.data(), driver.size(), "@sweep.lua") != 0) {
            lua_error(lua);
        }
        lua_call(lua, 0, 1);
        pushClassTable(lua, type);
        lua_call(lua, 1, 0);
    });
    FrameLoop::shutDown();
    // _exit skips the flush of the stdio buffers copied by fork, which would print the parent's
    // pending output a second time.
    _exit(0);
}

class Sweep : public testing::TestWithParam<int> {};

TEST_P(Sweep, NoCallFromAScriptCrashesOrHangs) {
    // With a private mapping the child would write to its own copy and the parent would read
    // nothing.
    lastCall = static_cast<char*>(mmap(nullptr, noteSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const std::string driver = readTextFile(testsPath("binding/sweep.lua"));
    // Share 1 takes the classes 1, 17, 33 and so on, so no index belongs to two shares.
    for (std::size_t index = GetParam(); index < namedClasses().size(); index += shareCount) {
        const ClassDescription& type = *namedClasses()[index];
        if (type.callables.empty()) {
            continue;
        }
        const std::string folder = scratchPath(toText(index));
        const pid_t child = fork();
        if (child == 0) {
            confineToScratch(folder);
            runGuarded([&] { sweep(type, driver); });
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Status 0 means a normal exit with code 0; _exit(1) and death by a signal both give
        // another value.
        EXPECT_EQ(status, 0) << type.name << " ended at " << lastCall << "\n"
                             << runCommand("grep -av '^\\[Log\\]' " + folder + ".log | tail -n 90 | cut -c1-200");
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, Sweep, testing::Range(0, shareCount));

}  // namespace
}  // namespace hollin
