#include <chrono>
#include <thread>

#include "base/format.h"
#include "base/process_wide.h"
#include "diagnostics/link/socket_message_handle.h"
#include "diagnostics/link/tcp_connect.h"
#include "engine/host/application.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

struct Listening {
    std::shared_ptr<TcpServer> o_Listener;
};

}  // namespace

C_TcpConnectT2L4::Connection C_TcpConnectT2L4::connectNow(std::string ip, std::uint16_t port,
                                                          Callback<void(ByteView frame)> handler) {
    using namespace std::chrono;
    const Connection connection =
        S_BeginConnect({.ip = ip, .port = port, .d_TcpMessageHandleEvent = std::move(handler)});
    const auto deadline = steady_clock::now() + milliseconds(connection->parameter.waitTimeout);
    while (connection->connectState == E_ConnectState::e01_wait && !connection->isClosed_ &&
           steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    if (connection->connectState != E_ConnectState::e02_Success) {
        connection->S_Close();
        throw IoError(concat("cannot connect to ", ip, ":", port));
    }
    connection->logsItsEnd_ = true;
    Log::error("链接成功___" + ip);
    return connection;
}

int C_TcpConnectT2L4::S_StartupTcpListener(std::uint16_t port, const std::string& localAddress) {
    C_102_SocketMessageHandle::GetInstance();
    S_CloseListener();
    const auto accept = [](std::shared_ptr<TcpLink> link) {
        const auto connection = std::make_shared<C_TcpConnectT2L4>(C_Parameter());
        connection->attach(std::move(link));
        enlist(connection);
        return connection;
    };
    try {
        const auto& server = processWide<Listening>().o_Listener = TcpServer::open(localAddress, port, accept);
        return server->port();
    } catch (const std::exception& error) {
        Log::error(concat("出错458：", error.what()));
        return 0;
    }
}

void C_TcpConnectT2L4::S_CloseListener() {
    if (const auto server = std::exchange(processWide<Listening>().o_Listener, nullptr)) {
        server->close();
    }
}

std::string C_TcpConnectT2L4::O_WebIp() const {
    if (!parameter.ip.empty()) {
        return parameter.ip;
    }
    Log::error("获取网络IP出错");
    return Application::facts().logHost;
}

}  // namespace hollin
