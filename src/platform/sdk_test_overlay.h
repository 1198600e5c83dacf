#pragma once

#include "engine/ui/immediate_gui.h"

namespace hollin {

/// Two buttons that stand in for an SDK's login screen while a login is pending.
class C_SDKTestMono final : public GuiComponent {
public:
    /// Gives the overlay, which is first made on a new object of that name.
    static Handle<C_SDKTestMono> S_Init(const std::string& name);

    /// Shows the buttons until one is pressed. Only the login button calls back.
    void S_Login(Action callback) { loginCallback = std::move(callback); }

    void onGUI() override;

private:
    static inline Handle<C_SDKTestMono> _instance;

    Action loginCallback;
};

}  // namespace hollin
