/*
 * Writes log messages into HTML pages that a browser can show while they still grow. add queues a
 * record under the lock, and writePending appends the queue to the current page once a batch has
 * gathered or SaveData asks for it; after a set number of messages a new page begins. Two front
 * ends differ in style and in reach: C_LogTxtSave enters itself in a process-wide list that
 * S_SaveData flushes, while C_LocalLog does not.
 */
#include "diagnostics/capture/html_log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/file.h"
#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/host/clock.h"
#include "util/string_helpers.h"

namespace hollin {
namespace {

/// Folds the stack lines away, and lets a click on the line before each bring it back.
constexpr std::string_view foldingScript = R"(<script>
window.onload = () => {
  const lines = [...document.getElementsByTagName('font')];
  const isStack = line => line && line.getAttribute('color') == '#STACK_COLOR';
  const show = (line, on) => [line, line.nextElementSibling].forEach(part => part.hidden = !on);
  lines.forEach((line, index) => {
    const next = lines[index + 1];
    if (isStack(line)) show(line, false);
    else if (next) line.onclick = () => show(next, next.hidden);
  });
};
</script><meta charset='utf-8'>
)";

std::string htmlOf(std::string_view text, std::string_view lineBreak = "<br>") {
    std::string html;
    // The page declares UTF-8, so the text is made valid first. The bytes of a character beyond
    // ASCII are all above 0x7F and match no case below, so going byte by byte splits none: "a<b"
    // gives "a&lt;b".
    for (const char c : toValidUtf8(text)) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '\n':
                html += lineBreak;
                break;
            default:
                html += c;
        }
    }
    return html;
}

// Puts its arguments into the mark-up as they are, so callers pass text through htmlOf and check
// colors first.
std::string fontLine(std::string_view color, std::string_view background, std::string_view html) {
    const std::string style = background.empty() ? "" : concat(" style='background-color:#", background, "'");
    return concat("\t<font size = '1' color = '#", color, "'", style, " > ", html, "</font><br/>\r\n");
}

/// Takes "#RRGGBB#" off the front of `text`. Anything else there stays text, so that it cannot get into the mark-up.
std::optional<std::string> takeColorTag(std::string& text) {
    std::optional<std::string> color;
    // The shortened text is held aside, so a refused tag leaves the text whole. "#ff8800#hello"
    // gives the color ff8800 and the text "hello"; "#red#hello" stays as it is, since "r" is no
    // hex digit.
    std::string rest = CS_Util::C_Extend_string0::S_GetLogColor(text, color);
    if (!color || color->find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return std::nullopt;
    }
    text = std::move(rest);
    return color;
}

std::string cleanSetName(std::string_view name) {
    // The name becomes a folder of the path, so these characters are dropped: "a/b:c" gives "abc".
    return join(splitAtAny(name, "\\/:?*<>\""), "");
}

std::string desktopFolder() {
    const char* home = std::getenv("HOME");
    // Without HOME, the folder is taken from the working directory.
    return joinPath(home ? home : ".", "Desktop");
}

struct Writers {
    std::mutex mutex;
    std::vector<CS_Util::C_LogTxtSave*> o_localLogs;
};

}  // namespace

// fileName is built from deviceInfo, so the class must declare deviceInfo before it. The day
// becomes a folder and the time the start of the file's name, to which currentPath adds the number
// of the page.
HtmlLog::HtmlLog(std::string_view setName, const std::optional<std::string>& prefix, Style style)
    : style_(style),
      deviceInfo(cleanSetName(setName)),
      prefixPath(prefix.value_or(desktopFolder())),
      fileName(deviceInfo + Time::localNow().format("/yyyy年MM月dd号/HH点mm分ss秒")) {
    S_CreateFile();
}

std::string HtmlLog::o_saveFullPath() const {
    const std::lock_guard lock(mutex_);
    return currentPath();
}

// Takes no lock. add and writePending reach it with mutex_ held, and o_saveFullPath is the locking
// way in from outside.
std::string HtmlLog::currentPath() const {
    return joinPath(prefixPath, concat("logList/", fileName, "_", fileIndex, ".html"));
}

void HtmlLog::S_CreateFile() {
    fileIndex = msgIndex / maxMsgNumberLimit;
    // The body is left open, because later batches are appended to the page.
    std::string head = concat("<html>\r\n<title>", htmlOf(deviceInfo), "</title>\r\n<body bgcolor='#222222'>\r\n");
    // The script knows a stack line by its color alone, so this must be the color that stackLineOf
    // uses, and message lines need another one.
    head += replaceAll(foldingScript, "STACK_COLOR", style_.stackColor);
    head += concat("<font size = '3' color = '#00bb88' > ", htmlOf(fileName), " </font><br/>\r\n<br/>");
    makeFolders(folderOf(currentPath()));
    File(currentPath(), File::Mode::Create).write(viewOf(head));
}

void HtmlLog::add(LogType type, std::string time, std::string condition, std::string stack) {
    const std::lock_guard lock(mutex_);
    logList.push_back({type, msgIndex++, std::move(condition), std::move(stack), std::move(time)});
    ++addedSinceWrite_;
    // Bounds the queue when writes keep failing; the oldest records go first.
    if (logList.size() > maxMsgNumberLimit) {
        logList.pop_front();
    }
    // With a limit of 1000, the message numbered 999 raises msgIndex to 1000, and 1000 / 1000 = 1
    // starts page 1.
    if (msgIndex / maxMsgNumberLimit != fileIndex) {
        S_CreateFile();
    }
    // With a batch size of 50, the 51st message since the last write sets off the next.
    if (addedSinceWrite_ > batchSize) {
        writePending();
    }
}

void HtmlLog::SaveData() {
    const std::lock_guard lock(mutex_);
    writePending();
}

void HtmlLog::writePending() {
    // Reset before the file is opened: if that or the write throws, the records stay queued and
    // add tries again only after another batch.
    addedSinceWrite_ = 0;
    // The folder may be removed while the program runs, and opening the file would not bring it
    // back.
    if (style_.remakesMissingFolder) {
        makeFolders(folderOf(currentPath()));
    }
    File file(currentPath(), File::Mode::Append);
    std::string lines;
    for (const m_Log& record : logList) {
        lines += messageLineOf(record);
        lines += stackLineOf(record);
    }
    file.write(viewOf(lines));
    // Comes last, so records leave the queue only after they have been written.
    logList.clear();
}

std::string HtmlLog::messageLineOf(const m_Log& record) const {
    std::string text = record.log;
    // The tag is taken off a message of any type, though only Assert and Log lines use its color.
    const std::optional<std::string> color = style_.readsColorTags ? takeColorTag(text) : std::nullopt;
    const std::string html = concat(record.msgIndex, ">-  ", htmlOf(text, "<br>&ensp;&ensp;&ensp;&ensp;"));
    switch (record.msgType) {
        case LogType::Error:
            return fontLine("990022", "220000", html);
        case LogType::Assert:
            return fontLine(color.value_or("9999bb"), "", html);
        case LogType::Warning:
            return fontLine("999900", "444400", html);
        case LogType::Log:
            return fontLine(color ? *color : style_.plainColor, "", html);
        case LogType::Exception:
            return fontLine("ff00ff", "880088", html);
    }
    return "";
}

std::string HtmlLog::stackLineOf(const m_Log& record) const {
    return fontLine(style_.stackColor, "", concat(htmlOf(record.time), "===>", htmlOf(record.stackTrace)));
}

namespace CS_Util {

C_LogTxtSave::C_LogTxtSave(std::string_view setName, const std::optional<std::string>& prefix)
    : HtmlLog(setName, prefix,
              {.plainColor = "609940", .stackColor = "006060", .readsColorTags = true, .remakesMissingFolder = true}) {
    // Comes after the base constructor has made the page, so S_SaveData meets only writers that
    // are ready.
    Writers& writers = processWide<Writers>();
    const std::lock_guard lock(writers.mutex);
    writers.o_localLogs.push_back(this);
}

C_LogTxtSave::~C_LogTxtSave() {
    unregister();
}

void C_LogTxtSave::S_AddLog(LogType type, std::string_view, std::string time, std::string condition,
                            std::string stack) {
    add(type, std::move(time), std::move(condition), std::move(stack));
}

void C_LogTxtSave::S_SaveData() {
    Writers& writers = processWide<Writers>();
    // Held while each writer takes its own mutex_, so the order is the list first and then the
    // writer. Code that holds mutex_ must not ask for the list's lock, or two threads could block
    // each other.
    const std::lock_guard lock(writers.mutex);
    for (C_LogTxtSave* writer : writers.o_localLogs) {
        writer->SaveData();
        std::printf("log保存成功: %s\n", writer->o_saveFullPath().c_str());
    }
}

void C_LogTxtSave::S_Clear() {
    // Saves before leaving the list and without holding its lock. The writer still accepts
    // messages afterwards, but S_SaveData no longer reaches it.
    SaveData();
    unregister();
}

void C_LogTxtSave::unregister() {
    Writers& writers = processWide<Writers>();
    const std::lock_guard lock(writers.mutex);
    // Does nothing if the writer has already left, so the destructor may follow S_Clear.
    std::erase(writers.o_localLogs, this);
}

}  // namespace CS_Util

namespace KX_Util {

C_LocalLog::C_LocalLog(std::string_view setName, const std::optional<std::string>& prefix)
    : HtmlLog(setName, prefix, {.plainColor = "90aa90", .stackColor = "666666"}) {}

void C_LocalLog::S_AddLog(std::string condition, std::string stack, LogType type, std::string time) {
    add(type, std::move(time), std::move(condition), std::move(stack));
}

}  // namespace KX_Util
}  // namespace hollin
