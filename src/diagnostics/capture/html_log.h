#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/log.h"

namespace hollin {

/// Writes log records, a batch at a time, to "logList/SET/DATE/TIME_N.html". What is logged is only ever shown as text.
/// Any thread may use it. A failure is an IoError; the newest records then stay, and the next batch tries again.
class HtmlLog {
public:
    static constexpr int maxMsgNumberLimit = 3000;  ///< Records per file, and the most that wait.
    static constexpr int batchSize = 300;

    /// Writes the records that wait.
    void SaveData();

    /// The current file.
    std::string o_saveFullPath() const;

protected:
    struct Style {
        std::string_view plainColor;
        std::string_view stackColor;
        bool readsColorTags;
        bool remakesMissingFolder;
    };

    /// Starts the first file, below `prefix` or else on the user's desktop.
    HtmlLog(std::string_view setName, const std::optional<std::string>& prefix, Style style);

    void add(LogType type, std::string time, std::string condition, std::string stack);

private:
    struct m_Log {
        LogType msgType;
        std::int64_t msgIndex;
        std::string log;
        std::string stackTrace;
        std::string time;
    };

    std::string currentPath() const;
    std::string messageLineOf(const m_Log& record) const;
    std::string stackLineOf(const m_Log& record) const;
    void S_CreateFile();
    void writePending();

    const Style style_;
    const std::string deviceInfo;
    const std::string prefixPath;
    const std::string fileName;

    mutable std::mutex mutex_;
    std::int64_t msgIndex = 0;
    std::int64_t fileIndex = 0;
    std::deque<m_Log> logList;
    int addedSinceWrite_ = 0;
};

namespace CS_Util {

/// The writer of the log capture. A message that begins with "#RRGGBB#" is drawn in that colour.
class C_LogTxtSave final : public HtmlLog {
public:
    C_LogTxtSave(std::string_view setName, const std::optional<std::string>& prefix);
    ~C_LogTxtSave();

    /// The files do not show the tag.
    void S_AddLog(LogType type, std::string_view tag, std::string time, std::string condition, std::string stack);

    /// Flushes every writer, and names its file on standard output.
    static void S_SaveData();

    /// Flushes this one, which `S_SaveData` leaves out from then on.
    void S_Clear();

private:
    void unregister();
};

}  // namespace CS_Util

namespace KX_Util {

/// A plainer writer, which only its owner flushes.
class C_LocalLog final : public HtmlLog {
public:
    C_LocalLog(std::string_view setName, const std::optional<std::string>& prefix);

    void S_AddLog(std::string condition, std::string stack, LogType type, std::string time);
};

}  // namespace KX_Util
}  // namespace hollin
