#include "platform/sdk_test_overlay.h"

#include "engine/scene/scene_object.h"

namespace hollin {

Handle<C_SDKTestMono> C_SDKTestMono::S_Init(const std::string& name) {
    if (!_instance) {
        _instance = SceneObject::create(name)->addComponent<C_SDKTestMono>();
    }
    return _instance;
}

void C_SDKTestMono::onGUI() {
    if (!loginCallback) {
        return;
    }
    GUI::skin.button.fontSize = 40;
    GUI::color = {1, 0, 0, 1};
    if (GUI::button({1200, 200, 100, 60}, "关闭")) {
        loginCallback = nullptr;
    }
    if (GUI::button({500, 300, 600, 400}, "SDK 登陆")) {
        loginCallback();
        loginCallback = nullptr;
    }
}

}  // namespace hollin
