#include <csignal>
#include <cstdio>

#include "app/descriptions.h"
#include "app/options.h"
#include "engine/host/clock.h"
#include "engine/input/window_events.h"
#include "engine/scene/frame_loop.h"

namespace hollin {
namespace {

constexpr int badUsageStatus = 2;

void handleSignals() {
    // A peer that hangs up is an error of that connection, not the end of the client.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int request : {SIGINT, SIGTERM}) {
        std::signal(request, [](int number) {
            // The second request ends the process, even when a script never returns.
            std::signal(number, SIG_DFL);
            Application::quit();
        });
    }
}

int runClient(const Options& options) {
    Application::facts() = options.facts;
    Time::setStep(options.step);
    handleSignals();
    listenToWindow();
    describeEverything();

    FrameLoop::run(options.frameLimit);

    FrameLoop::shutDown();
    return 0;
}

}  // namespace
}  // namespace hollin

int main(int argumentCount, char** arguments) {
    hollin::Options options;
    try {
        options = hollin::parseOptions(argumentCount, arguments);
    } catch (const hollin::Error& error) {
        std::fprintf(stderr, "hollin: %s\n", error.what());
        return hollin::badUsageStatus;
    }
    if (!options.help.empty()) {
        std::fputs(options.help.c_str(), stdout);
        return 0;
    }
    return hollin::runClient(options);
}
