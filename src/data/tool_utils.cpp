/*
 * Reads and writes files as text, lines or raw bytes on top of the base file functions. Text
 * passes `decodeFile` on its way in, which drops a leading mark, and `encode` on its way out,
 * which adds one where the encoding asks for it. Text writes and copies both end in
 * `WriteAllBytes`, so its folder check covers them too.
 */
#include "data/tool_utils.h"

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/code_page.h"

namespace hollin {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The mark is looked for after decoding, in its UTF-8 form, so one test serves both code pages.
// Only one mark is dropped.
std::string decodeFile(const std::string& path, int codePage) {
    const std::string text = decodeCodePage(readTextFile(path), codePage);
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

std::string encode(std::string_view text, TextEncoding encoding) {
    // The mark goes in before the conversion, so UTF-16 output begins with the unit 0xFEFF, stored
    // as FF FE.
    const std::string utf8 = concat(encoding == TextEncoding::Utf8 ? "" : byteOrderMark, text);
    if (encoding != TextEncoding::Utf16) {
        return utf8;
    }
    std::string bytes;
    for (const char16_t unit : toUtf16(utf8)) {
        bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    }
    return bytes;
}

void refuseExisting(const std::string& path) {
    if (fileExists(path)) {
        throw IoError(concat(quotedExcerptOf(path), " already exists"));
    }
}

}  // namespace

bool ToolUtils::Exists(const std::string& path) {
    return fileExists(path);
}

bool ToolUtils::ExistsDir(const std::string& path) {
    return folderExists(path);
}

void ToolUtils::CreateDirectory(const std::string& path) {
    makeFolders(path);
}

std::string ToolUtils::ReadAllText(const std::string& path, TextEncoding) {
    return fileExists(path) ? decodeFile(path, utf8CodePage) : std::string();
}

Bytes ToolUtils::ReadAllBytes(const std::string& path, int, int) {
    return fileExists(path) ? readFile(path) : nullptr;
}

Array<std::string> ToolUtils::ReadAllLines(const std::string& path, TextEncoding encoding) {
    if (!fileExists(path)) {
        return nullptr;
    }
    const std::string text = decodeFile(path, encoding == TextEncoding::Utf16 ? utf16CodePage : utf8CodePage);
    // Turning CRLF into LF first keeps one line end from counting as two; a lone CR still splits.
    // "a\r\nb\n" gives "a", "b" and an empty piece behind the last break, which is dropped below.
    // "a\n\n" keeps one empty line.
    std::vector<std::string> lines = splitAtAny(replaceAll(text, "\r\n", "\n"), "\r\n");
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

void ToolUtils::WriteAllText(const std::string& path, std::string_view text, TextEncoding encoding) {
    WriteAllBytes(path, viewOf(encode(text, encoding)));
}

void ToolUtils::WriteAllBytes(const std::string& path, ByteView bytes) {
    const std::string folder = folderOf(path);
    // A bare file name has no folder part and goes straight to the write.
    if (!folder.empty() && !folderExists(folder)) {
        throw IoError(concat("cannot write ", quotedExcerptOf(path), ": its folder does not exist"));
    }
    replaceFile(path, bytes);
}

void ToolUtils::Copy(const std::string& source, const std::string& destination, bool overwrite) {
    // A missing source is settled first, so an existing destination is no error then.
    if (!fileExists(source)) {
        return;
    }
    if (!overwrite) {
        refuseExisting(destination);
    }
    WriteAllBytes(destination, readFile(source));
}

void ToolUtils::Move(const std::string& source, const std::string& destination) {
    if (fileExists(source)) {
        refuseExisting(destination);
        renameDurably(source, destination);
    }
}

void ToolUtils::Delete(const std::string& path) {
    if (fileExists(path)) {
        removeFile(path);
    }
}

void ToolUtils::DeleteDir(const std::string& path, bool) {
    if (folderExists(path)) {
        removeTree(path);
    }
}

std::string ToolUtils::GetDirectoryName(const std::string& path) {
    return folderOf(path);
}

std::string ToolUtils::GetWXSavePath(bool) {
    return GameConfig::cachePath();
}

}  // namespace hollin
