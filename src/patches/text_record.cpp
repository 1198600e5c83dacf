#include "patches/text_record.h"

#include "base/files.h"
#include "base/text.h"
#include "data/tool_utils.h"
#include "engine/host/application.h"
#include "engine/host/log.h"

namespace hollin {

std::vector<Array<std::string>> fieldsOfLines(std::string_view text) {
    std::vector<Array<std::string>> lines;
    for (const std::string& line : split(replaceAll(text, "\r", ""), "\n", EmptyParts::Drop)) {
        lines.emplace_back(split(line, "|"));
    }
    return lines;
}

void loadTextRecord(const std::string& path, VersionTable& table) {
    if (!fileExists(path)) {
        return;
    }
    table.clear();
    try {
        for (const Array<std::string>& fields : fieldsOfLines(ToolUtils::ReadAllText(path))) {
            table.add(fields[0], fields[1]);
        }
    } catch (const Error& error) {
        Log::warning(concat(path, ": ", summaryOf(error)));
    }
}

void saveTextRecord(const std::string& path, const VersionTable& table) {
    const char* lineEnd = Application::platform() == RuntimePlatform::WindowsPlayer ? "\r\n" : "\n";
    std::string text;
    for (const auto& [name, md5] : table) {
        text += concat(name, "|", md5, lineEnd);
    }
    replaceFile(path, text);
}

}  // namespace hollin
