#include "data/network_reconnect_ui.h"

#include "characters/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hollin {
namespace {

template <class T>
Handle<T> partAt(SceneObject& root, std::string_view path) {
    return &required(required(root.find(path), path).getComponent<T>(), path);
}

}  // namespace

NetworkReconnectUI::NetworkReconnectUI(SceneObject& ui, Action cancelCall)
    : mParentGo(&ui),
      mCancelCall(std::move(cancelCall)),
      m_Tip1Text(partAt<Text>(ui, "Mask/bgImage/TxtTip1")),
      m_Tip2Text(partAt<Text>(ui, "Mask/bgImage/TxtTip2")),
      m_CancelBtn(partAt<Button>(ui, "Mask/bgImage/CancelBtn")),
      m_bgImage(partAt<Image>(ui, "Mask/bgImage")) {
    m_CancelBtn->onClick.add(Action::bind<&NetworkReconnectUI::OnCancelBtnClick>(this));
}

NetworkReconnectUI::~NetworkReconnectUI() {
    if (m_CancelBtn) {
        m_CancelBtn->onClick.remove(Action::bind<&NetworkReconnectUI::OnCancelBtnClick>(this));
    }
}

void NetworkReconnectUI::InitShowText(std::string content) {
    m_Tip1Text->setText(std::move(content));
    m_Tip2Text->setText("");
    m_bgImage->setColor(m_bgImage->color().withAlpha(0));
    m_CancelBtn->sceneObject().setActive(false);
}

void NetworkReconnectUI::OnCancelBtnClick() {
    constexpr int cancelSound = 3;
    if (D_SoundManager::Instance) {
        D_SoundManager::Instance->PlayAudioByGameSetting(cancelSound);
    }
    mCancelCall();
}

void NetworkReconnectUI::close() {
    destroy(mParentGo);
}

}  // namespace hollin
