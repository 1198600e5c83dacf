#include <csignal>
#include <cstdio>

#include "app/descriptions.h"
#include "app/options.h"
#include "base/files.h"
#include "core/game_main.h"
#include "diagnostics/errors/error_system.h"
#include "engine/assets/scene_loader.h"
#include "engine/host/clock.h"
#include "engine/host/crash_store.h"
#include "engine/host/unhandled_errors.h"
#include "engine/java/java_host.h"
#include "engine/render/graphics.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"

namespace hollin {
namespace {

constexpr int failureStatus = 1;
constexpr int badUsageStatus = 2;

/// Says whether `step` ran to its end; if not, one line on standard error says why.
bool succeeds(const auto& step) {
    try {
        step();
        return true;
    } catch (const Error& error) {
        std::fprintf(stderr, "hollin: %s\n", error.what());
        return false;
    }
}

void saveScreenshot(const std::string& path) {
    if (!path.empty()) {
        replaceFile(path, Graphics::screenshot().encodePng());
    }
}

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

void loadFirstScene() {
    ErrorSystemBootstrapper::Initialize();
    loadScene(GameMain::startScene);
}

int runClient(const Options& options) {
    Application::facts() = options.facts;
    Time::setStep(options.step);
    handleSignals();
    CrashStore::install();
    UnhandledErrors::install();
    describeEverything();
    const auto connectJava = [&] { connectJavaHost(options.javaClassPath); };
    if (!succeeds(Window::open) || !succeeds(connectJava) || !succeeds(loadFirstScene)) {
        FrameLoop::shutDown();
        return failureStatus;
    }

    FrameLoop::run(options.frameLimit);

    const bool isSaved = succeeds([&] { saveScreenshot(options.screenshotPath); });
    FrameLoop::shutDown();
    return isSaved ? 0 : failureStatus;
}

}  // namespace
}  // namespace hollin

int main(int argumentCount, char** arguments) {
    hollin::Options options;
    if (!hollin::succeeds([&] { options = hollin::parseOptions(argumentCount, arguments); })) {
        return hollin::badUsageStatus;
    }
    if (!options.help.empty()) {
        std::fputs(options.help.c_str(), stdout);
        return 0;
    }
    return hollin::runClient(options);
}
