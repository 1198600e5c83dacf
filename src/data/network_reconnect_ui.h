#pragma once

#include <string>

#include "base/callback.h"
#include "base/handle.h"

namespace hollin {

class Button;
class Image;
class SceneObject;
class Text;

/// Drives a reconnect dialog. The object that it is given has an image at "Mask/bgImage", and below that the texts
/// "TxtTip1" and "TxtTip2" and the button "CancelBtn"; a missing part is a NullError. Cancel works while this lives.
class NetworkReconnectUI {
public:
    NetworkReconnectUI(SceneObject& ui, Action cancelCall);
    NetworkReconnectUI(const NetworkReconnectUI&) = delete;
    ~NetworkReconnectUI();

    /// Shows this one text, without the background and without the cancel button.
    void InitShowText(std::string content);

    void OnCancelBtnClick();

    /// Destroys the dialog's object.
    void close();

private:
    Handle<SceneObject> mParentGo;
    Action mCancelCall;
    Handle<Text> m_Tip1Text;
    Handle<Text> m_Tip2Text;
    Handle<Button> m_CancelBtn;
    Handle<Image> m_bgImage;
};

}  // namespace hollin
