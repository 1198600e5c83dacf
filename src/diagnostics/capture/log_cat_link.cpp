#include <chrono>

#include "base/format.h"
#include "data/network_thread.h"
#include "diagnostics/capture/log_cat.h"
#include "diagnostics/link/tcp_connect.h"
#include "engine/host/device.h"
#include "engine/host/unhandled_errors.h"
#include "engine/scene/frame_loop.h"

namespace hollin {
namespace {

constexpr std::uint16_t logServerPort = 45584;
constexpr int furtherAttempts = 11;
constexpr std::size_t mostQueuedFrames = 400;
constexpr std::chrono::milliseconds sendInterval(20);

constexpr std::uint8_t deviceModule = 2;
constexpr std::uint8_t deviceMessage = 2;
constexpr std::uint8_t recordModule = 6;

}  // namespace

void C_LogCat::S_Connect() {
    if (!o_parameter.ipV4.empty() && Device::reachability() == NetworkReachability::ReachableViaLocalAreaNetwork) {
        Log::warning("当前设备网络==WiFi， WiFi环境下默认上传log日志到log日志服务器---");
        S_StartUp(o_parameter.ipV4, false);
    }
}

void C_LogCat::S_StartUp(std::string address, bool isIpv6) {
    ip = std::move(address);
    IsIPV6 = isIpv6;
    C_TcpConnectT2L4::S_BeginConnect({
        .ip = ip,
        .IsIPV6 = IsIPV6,
        .port = logServerPort,
        .d_ConnectResultCallBack = [this](const auto& link) { S_ConnectResultCallBack(link); },
        .d_TcpMessageHandleEvent = [this](ByteView frame) { S_TcpMessageHandleEvent(frame); },
    });
}

void C_LogCat::S_ConnectResultCallBack(const std::shared_ptr<C_TcpConnectT2L4>& link) {
    o_tcpConnect2T4L = link;
    if (link) {
        sendDeviceInfo();
        sender_ =
            startBackgroundTask("log sender", [this, link](const std::stop_token& stop) { sendLoop(*link, stop); });
        // Added after the network thread's own, so that the last records still find it running.
        FrameLoop::atShutDown([this] { sender_ = {}; });
    } else if (connectCount < furtherAttempts) {
        S_StartUp(ip, IsIPV6);
        ++connectCount;
    }
}

void C_LogCat::S_TcpMessageHandleEvent(ByteView frame) {
    if (frame[0] == deviceModule && frame[1] == deviceMessage) {
        sendDeviceInfo();
    }
}

void C_LogCat::sendDeviceInfo() {
    if (o_tcpConnect2T4L) {
        o_tcpConnect2T4L->S_SendMessage(deviceModule, deviceMessage, deviceInfo);
    }
}

void C_LogCat::queueRecord(LogType type, std::string_view text) {
    Bytes frame = C_TcpConnectT2L4::S_MessageSerialize(recordModule, static_cast<std::uint8_t>(type), text);
    const std::lock_guard lock(mutex_);
    logList.push_back(std::move(frame));
    if (logList.size() > mostQueuedFrames) {
        logList.pop_front();
    }
}

void C_LogCat::sendLoop(C_TcpConnectT2L4& link, const std::stop_token& stop) {
    while (link.isConnected()) {
        const bool isLastRound = stop.stop_requested();
        std::deque<Bytes> frames;
        // While the server does not read, the frames stay in the queue, which keeps the newest.
        if (!link.isCongested()) {
            const std::lock_guard lock(mutex_);
            frames.swap(logList);
        }
        for (const Bytes& frame : frames) {
            link.S_SendMessage(frame);
        }
        if (isLastRound) {
            return;
        }
        std::this_thread::sleep_for(sendInterval);
    }
}

std::string C_LogCatMono22::GetIp(const std::string& hostName) {
    const std::vector<std::string> addresses = addressesOf(hostName);
    for (std::size_t index = 0; index < addresses.size(); ++index) {
        Log::info(formatText("域名解析ip_{0}_____{1}", index, addresses[index]));
    }
    return addresses.at(0);
}

}  // namespace hollin
