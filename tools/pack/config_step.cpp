/*
 * Builds the client's config.txt: reads the source's settings, puts those from the command line in
 * place of lines with the same key, and encrypts the result. On the way it adopts the settings
 * into GameConfig, state shared with whatever runs later in this process.
 */
#include "base/text.h"
#include "build_settings.h"
#include "core/game_config.h"
#include "data/aes_utils.h"
#include "data/byte_stream.h"
#include "data/tool_utils.h"
#include "pack/steps.h"

namespace hollin::pack {
namespace {

constexpr const char* configName = "config.txt";

/// Empty for a line that sets nothing.
std::string keyOf(const std::string& line) {
    return contains(line, "=") ? line.substr(0, line.find('=')) : "";
}

std::vector<std::string> readSettings(const Source& source) {
    if (!source.has(configName)) {
        source.fail(configName, "the file is missing");
    }
    std::vector<std::string> settings;
    int number = 0;
    for (std::string& line : split(replaceAll(ToolUtils::ReadAllText(source.pathOf(configName)), "\r\n", "\n"), "\n")) {
        // Counted before blank lines and comments are skipped, so the number in the message is the
        // one an editor shows.
        ++number;
        if (trim(line).empty() || line.starts_with('#')) {
            continue;
        }
        if (keyOf(line).empty()) {
            source.fail(configName, concat("line ", number, " is not KEY=VALUE"));
        }
        settings.push_back(std::move(line));
    }
    return settings;
}

/// As in the client, the table keeps a key's first value and a field its last.
void adopt(const std::string& line) {
    // Only the first "=" divides: "A=1=2" gives the key "A" and the value "1=2".
    const std::string key = keyOf(line);
    const std::string value = line.substr(key.size() + 1);
    GameConfig::config->tryAdd(key, value);
    if (key == "LocalMode") {
        GameConfig::LocalMode = value == "1";
    } else if (key == "ProjName") {
        GameConfig::ProjName = value;
    }
}

}  // namespace

bool isSetting(const std::string& text) {
    // A line break would turn one setting into two lines once the lines are joined.
    return !keyOf(text).empty() && !contains(text, "\n");
}

void packConfig(const Source& source, const std::vector<std::string>& settings, Release& release) {
    std::vector<std::string> lines = readSettings(source);
    for (const std::string& setting : settings) {
        if (!isSetting(setting)) {
            throw ArgumentError("--set wants KEY=VALUE");
        }
        // Removes earlier overrides as well, so of A=1 and then A=2 only A=2 remains, at the end.
        std::erase_if(lines, [&](const std::string& line) { return keyOf(line) == keyOf(setting); });
        lines.push_back(setting);
    }
    std::ranges::for_each(lines, adopt);

    ByteStream file;
    file.append(AESUtils::HEAD);
    file.append(AESUtils::Encrypt(viewOf(join(lines, "\n")), BuildSettings::configKey));
    release.ship(configName, file.toArray());
}

}  // namespace hollin::pack
