#pragma once

#include "engine/scene/component.h"

namespace hollin {

/// Brings what the log link's sockets have received, and their changes of state, to the main thread in every frame.
class C_102_SocketMessageHandle final : public Component {
public:
    static Handle<C_102_SocketMessageHandle> GetInstance();

    static void S_MessageListener();

    /// Closes every connection, the listener and the datagram socket.
    static void S_Close();

private:
    void onUpdate() override { S_MessageListener(); }
};

}  // namespace hollin
