/*
 * Times whole runs of the client as child processes, from launch to exit. The shipped scripts quit
 * as soon as LuaEntry is called, so such a run lasts as long as the start does.
 */
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "core/game_config.h"
#include "engine/host/application.h"
#include "figures.h"
#include "support/client.h"
#include "support/programs.h"

namespace hollin {
namespace {

double secondsOfClient(const std::string& options) {
    // The client is expected in the same directory as the running benchmark executable.
    const std::string client = std::filesystem::read_symlink("/proc/self/exe").replace_filename("hollin");
    const ApplicationFacts& facts = Application::facts();
    const std::string command = concat("'", client, "' --headless --step 0.016 --app '", facts.dataPath, "' --user '",
                                       facts.persistentDataPath, "' ", options, " 2>&1");
    // One run goes untimed, so work that only a first start does stays out of the figure.
    runCommand(command);
    return secondsPerCall([&] { runCommand(command); });
}

/// The baseline is the same program, which opens its window and context and then runs no frame.
void measureWarmStart() {
    shipConfig("isRendlebaum=1");
    shipScript("preinit/UI_GameStart.lua", "function UI_GameStart_Awake() GameMain.DoStart() end");
    shipScript("base/GameInit.lua",
               "GameConfig.catrack = ''; LuaEntry = function() QuarlEngine.Application.Quit() end");
    // Written before either timing, so both kinds of run find the same files.
    replaceFile(GameConfig::cachePath() + "/first.txt", std::string_view("installed"));
    report("warm start to LuaEntry / bare window", secondsOfClient("") / secondsOfClient("--frames 0"),
           Goal::atMost(2));
}

const Benchmark warmStart("start", measureWarmStart);

}  // namespace
}  // namespace hollin
