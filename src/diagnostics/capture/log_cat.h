#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/bytes.h"
#include "engine/host/log.h"
#include "engine/scene/component.h"

namespace hollin {

namespace CS_Util {
class C_LogTxtSave;
}

class C_TcpConnectT2L4;

/// Records every line of the engine's log, from every thread and with its secrets masked: in HTML files, and on a local
/// network also at the log server that `--log-host` names. Neither a full disk nor that server can hold up the client.
class C_LogCat {
public:
    /// A line that begins with this is the capture's own, and is not recorded.
    static constexpr std::string_view tagg = "→";
    static constexpr std::string_view split01 = "+?=k=&+";

    struct C_Parameter {
        bool isSaveToLocal = true;
        std::string ipV4;  ///< The log server's address or name; empty for none.
    };

    /// The first call, which must come from the main thread, starts the capture for the rest of the run.
    static C_LogCat& GetInstance();
    void S_Init() {}

    /// Records a line under a tag of its own, and shows it in the engine's log.
    void LogTag0(LogType type, const std::optional<std::string>& tag, const std::optional<std::string>& time,
                 const std::optional<std::string>& message, const std::string& stack);

    /// Writes a plain line, a warning or an error to the engine's log without recording it, and gives that text.
    static std::string S_Quarl_Log(LogType type, std::string_view message);

    /// Has all but the newest files removed, in the background.
    static void S_BackDelectLogFile();

private:
    friend class C_LogCatMono22;

    // log_cat.cpp
    void _Init();
    void startFiles();
    void capture(const LogRecord& record);
    void _LogInfo(LogType type, std::string_view tag, const std::string& time, std::string_view condition,
                  std::string_view stack);
    void stampFrame();
    std::string frameStamp();
    void shutDown();

    // log_cat_link.cpp
    void S_Connect();
    void S_StartUp(std::string address, bool isIpv6);
    void S_ConnectResultCallBack(const std::shared_ptr<C_TcpConnectT2L4>& link);
    void S_TcpMessageHandleEvent(ByteView frame);
    void sendDeviceInfo();
    void queueRecord(LogType type, std::string_view text);
    void sendLoop(C_TcpConnectT2L4& link, const std::stop_token& stop);

    static inline C_LogCat* _instance = nullptr;

    C_Parameter o_parameter;
    std::string deviceInfo;
    std::string logFolder_;
    std::shared_ptr<CS_Util::C_LogTxtSave> localLog;
    std::jthread thread_BackDelectLog;

    std::shared_ptr<C_TcpConnectT2L4> o_tcpConnect2T4L;
    std::string ip;
    bool IsIPV6 = false;
    int connectCount = 0;
    std::jthread sender_;

    std::mutex mutex_;  ///< Guards the two below.
    std::string currentTime;
    std::deque<Bytes> logList;
};

/// The capture's foot in the scene: it stamps each frame, has old files removed, and flushes when the focus or the run
/// ends.
class C_LogCatMono22 final : public Component {
public:
    static inline Handle<C_LogCatMono22> instance;

    /// The first address of a host. It logs them all, blocks while it asks, and throws an IoError when there is none.
    static std::string GetIp(const std::string& hostName);

    void onFocus(bool focused) override;

private:
    void onUpdate() override;
    void onDestroy() override;

    float lastDelectTime = 0;
};

}  // namespace hollin
