/*
 * Gives the process its own folders and a fixed time step, and clears up at the end.
 */
#include "support/process_setup.h"

#include <csignal>

#include "app/descriptions.h"
#include "base/files.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/scene/frame_loop.h"
#include "support/helpers.h"

namespace hollin {

void setUpProcess() {
    // Writing to a closed pipe or socket then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    Application::facts().dataPath = scratchPath("app");
    Application::facts().persistentDataPath = scratchPath("user");
    makeFolders(Application::facts().dataPath);
    makeFolders(Application::facts().persistentDataPath);
    Time::setStep(1.0 / 60);
    describeEverything();
}

void tearDownProcess() {
    // The loop shuts down while its folders still exist.
    FrameLoop::shutDown();
    removeTree(scratchPath(""));
}

}  // namespace hollin
