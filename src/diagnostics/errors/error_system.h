#pragma once

namespace hollin {

/// Starts the error reports: the collectors and the uploader, on one object that outlives every scene.
class ErrorSystemBootstrapper {
public:
    /// Once, before the first scene is loaded.
    static void Initialize();
};

}  // namespace hollin
