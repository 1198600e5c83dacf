#include "diagnostics/link/socket_message_handle.h"

#include "base/format.h"
#include "diagnostics/link/tcp_connect.h"
#include "diagnostics/link/udp_connect.h"
#include "engine/host/log.h"
#include "util/lasting_component.h"

namespace hollin {

Handle<C_102_SocketMessageHandle> C_102_SocketMessageHandle::GetInstance() {
    static Handle<C_102_SocketMessageHandle> instance;
    return lastingComponent(instance, "C_SocketConnect");
}

void C_102_SocketMessageHandle::S_MessageListener() {
    for (const auto& connection : C_TcpConnectT2L4::o_TcpConnectList()) {
        connection->deliverFrames();
        try {
            connection->S_MainThread_ConnectStateRefresh();
        } catch (const std::exception& error) {
            Log::error(formatText("tcp状态刷新 出错:___{0}-{1}__", error.what(), stackOf(error)));
        }
    }
    C_UdpConnectT2L0::deliverDatagrams();
}

void C_102_SocketMessageHandle::S_Close() {
    for (const auto& connection : C_TcpConnectT2L4::o_TcpConnectList()) {
        connection->S_Close();
    }
    C_TcpConnectT2L4::S_CloseListener();
    if (C_UdpConnectT2L0::instance) {
        C_UdpConnectT2L0::instance->S_CloseListener();
    }
}

}  // namespace hollin
