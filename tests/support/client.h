#pragma once

#include <string>
#include <string_view>

#include "base/any.h"

namespace hollin {

/// The whole client inside the test's process: the start scene, the main object and the script host, on the stepped
/// clock. Frames are not drawn until a test asks for pixels.
///
/// Its scripts have the globals of `Script`, and `events`: a list of what "EventManager.SendEvent" got, each as
/// `{ id, ... }`. Every other dispatch global is there and does nothing, and "LuaError" logs an error.
class Client {
public:
    struct Setup {
        std::string config;      ///< Lines for "config.txt". They come before the one that skips the splash.
        std::string mainScript;  ///< Ends "base/GameInit.lua", so that it can replace dispatch globals.
    };

    /// Boots through the real start-up, and returns after "LuaEntry", when the start view is gone.
    explicit Client(const Setup& setup = {});

    /// Runs plain text. Fails the test when the chunk raises an error. Gives its first result.
    Any run(std::string_view chunk);

    void set(const std::string& global, const Any& value);
};

/// Puts a file, or a script as a checked chunk, into the application's shipped data.
void shipFile(const std::string& name, std::string_view content);
void shipScript(const std::string& name, std::string_view source);

/// Encrypts the text as "config.txt".
void shipConfig(std::string_view text);

}  // namespace hollin
