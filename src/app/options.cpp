/*
 * Turns the command line into an Options value, or throws ArgumentError with a message for the
 * user. The parser writes most values straight into the options; platform and size arrive as text
 * and are converted after parsing. The folders come last, because what --app must name depends on
 * the platform. A request for help returns early with the help text filled in.
 */
#include "app/options.h"

#include <SDL_filesystem.h>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hollin {
namespace {

constexpr int largestWindowSide = 16384;

// A side that is no number becomes 0 and fails the range check. "1280" has one part, which serves
// as both front and back, so the count of parts is what rejects it; "1280x720x3" fails the same
// way.
void readSize(const std::string& text, ApplicationFacts& facts) {
    const std::vector<std::string> sides = split(text, "x");
    facts.windowWidth = tryParseInt(sides.front()).value_or(0);
    facts.windowHeight = tryParseInt(sides.back()).value_or(0);
    // std::minmax returns references here, which is fine for these fields but would dangle with
    // temporaries.
    const auto [least, most] = std::minmax(facts.windowWidth, facts.windowHeight);
    if (sides.size() != 2 || least < 1 || most > largestWindowSide) {
        throw ArgumentError("--size: \"" + text + "\" is not a size such as 1280x720");
    }
}

std::string preferenceFolder() {
    // SDL allocates the string and leaves it to the caller to release with SDL_free. The return
    // below copies it into a std::string before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Hollin", "Hollin"), SDL_free);
    if (!path) {
        throw ArgumentError("the system has no folder for user data; name one with --user");
    }
    return path.get();
}

// Expects facts.platform to be set: on Android the data path must be an existing file, elsewhere
// an existing folder. The persistent folder may be missing and is created.
void settleFolders(ApplicationFacts& facts) {
    const bool isPackage = facts.platform == RuntimePlatform::Android;
    if (!(isPackage ? fileExists(facts.dataPath) : folderExists(facts.dataPath))) {
        throw ArgumentError("--app: there is no " + std::string(isPackage ? "package" : "folder") + " \"" +
                            facts.dataPath + "\"");
    }
    facts.dataPath = absolutePath(facts.dataPath);
    // The system's folder is asked for when --user is absent, so naming one also works where SDL
    // finds none.
    facts.persistentDataPath =
        absolutePath(facts.persistentDataPath.empty() ? preferenceFolder() : facts.persistentDataPath);
    makeFolders(facts.persistentDataPath);
}

}  // namespace

// Any name but the first two means iOS. The parser's IsMember check keeps unknown names out, so a
// platform added there needs a branch here as well.
RuntimePlatform platformNamed(const std::string& name) {
    if (name == "windows") {
        return RuntimePlatform::WindowsPlayer;
    }
    return name == "android" ? RuntimePlatform::Android : RuntimePlatform::IPhonePlayer;
}

Options parseOptions(int argumentCount, const char* const* arguments) {
    Options options{.facts = Application::facts()};
    // An alias into `options`, so what the parser stores through it is part of the returned value.
    ApplicationFacts& facts = options.facts;
    facts.headless = false;
    std::string platform = "windows";
    std::string size = "1280x720";

    CLI::App parser("The Hollin game client", "hollin");
    parser.add_option("--app", facts.dataPath, "The application data folder; on android, the zip package")->required();
    parser.add_option("--user", facts.persistentDataPath, "The persistent data folder");
    parser.add_option("--platform", platform, "Whose branches and paths apply")
        ->check(CLI::IsMember({"windows", "android", "ios"}));
    parser.add_option("--size", size, "The window's size, as WxH");
    parser.add_flag("--headless", facts.headless, "No window and no sound device; still draws");
    parser.add_option("--frames", options.frameLimit, "Quit after this many frames")->check(CLI::Range(0, INT32_MAX));
    parser.add_option("--step", options.step, "Seconds per frame; frames do not wait")->check(CLI::Range(1e-6, 3600.0));
    parser.add_option("--screenshot", options.screenshotPath, "Write the last frame as a PNG at quit");
    parser.add_option("--report-host", facts.reportHost, "The host of the statistics and client-log endpoints");
    parser.add_option("--log-host", facts.logHost, "The remote log server");
    parser.add_option("--java-classpath", options.javaClassPath, "Start a Java host with these classes");
    // A later option overrides an earlier one, so that a wrapper script can give defaults.
    for (CLI::Option* option : parser.get_options()) {
        // Has to follow the last add_option, or options added later would miss the setting.
        option->take_last();
    }
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler must stand first. Returning here
        // skips the size and folder checks, and help works without --app.
        options.help = parser.help();
        return options;
    } catch (const CLI::ParseError& error) {
        throw ArgumentError(error.what());
    }
    // Must come before settleFolders, which reads the platform.
    facts.platform = platformNamed(platform);
    readSize(size, facts);
    settleFolders(facts);
    return options;
}

}  // namespace hollin
