/*
 * Reads the command line, runs the packing steps one after another over one Source and one
 * Release, and writes the release out at the end. Errors travel as exceptions up to main, which
 * turns them into a message and an exit status: one for bad usage, another for failures while
 * packing.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/options.h"
#include "pack/steps.h"

namespace hollin::pack {
namespace {

constexpr int badInputStatus = 1;
constexpr int badUsageStatus = 2;

/// The hot update fetches files in this order. The scripts come after the art, so that an update which is cut short
/// does not leave new scripts without it.
constexpr void (*steps[])(const Source&, Release&) = {
    packResources, packPlainFiles,   packBundles, packOptionalResources, packAudio,   packArtPatches,
    packIcons,     packAtlasPatches, packMaps,    packCustomMaps,        packScripts, packVersionLists,
};

struct Options {
    std::string source;
    std::string output;
    std::string platform = "windows";
    std::vector<std::string> settings;
};

void describe(CLI::App& parser, Options& options) {
    parser.add_option("source", options.source, "The game's source folder")->required()->check(CLI::ExistingDirectory);
    parser.add_option("output", options.output, "Gets app (app.zip for android) and server")->required();
    parser.add_option("--platform", options.platform, "The platform to pack for")
        ->check(CLI::IsMember({"windows", "android", "ios"}));
    // CLI11 takes an empty string from a validator as acceptance and other text as the error
    // message.
    const CLI::Validator setting([](const std::string& text) { return isSetting(text) ? "" : "wants KEY=VALUE"; },
                                 "KEY=VALUE");
    // Each --set takes a single value, so in "--set A=1 source output" the last two still count as
    // the positional arguments.
    parser.add_option("--set", options.settings, "KEY=VALUE, in place of that key in config.txt")
        ->allow_extra_args(false)
        ->check(setting);
}

void packGame(const Options& options) {
    Application::facts().platform = platformNamed(options.platform);
    const Source source(options.source);
    Release release;
    // Runs ahead of the steps because it also fills GameConfig, so they run with the settings
    // already adopted.
    packConfig(source, options.settings, release);
    for (const auto step : steps) {
        step(source, release);
    }
    // Comes last, so a step that throws keeps the release from being written.
    release.writeTo(options.output);
}

int fail(const std::exception& error, int status) {
    std::fprintf(stderr, "hollin-pack: %s\n", error.what());
    return status;
}

}  // namespace
}  // namespace hollin::pack

int main(int argumentCount, char** arguments) {
    using namespace hollin::pack;
    CLI::App parser("Turns a game's source folder into an application and the files of its servers", "hollin-pack");
    Options options;
    describe(parser, options);
    try {
        parser.parse(argumentCount, arguments);
        packGame(options);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is itself a ParseError, so its handler has to stand before the next one;
        // otherwise --help would be reported as bad usage.
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, badUsageStatus);
    } catch (const std::exception& error) {
        return fail(error, badInputStatus);
    }
}
