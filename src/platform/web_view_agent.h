#pragma once

#include "base/shapes.h"
#include "engine/scene/component.h"
#include "platform/java_plugin.h"

namespace hollin {

/// Opens pages in the host's web view, and hands their replies to the scripts.
class Vobrik_WebViewAgent final : public AnyObject {
public:
    /// Receives the host message "S_callback" on the object "C_WebView".
    class C_WebViewMono final : public Component {
    public:
        static inline Handle<C_WebViewMono> _instance;

        /// A reply is a type and four texts, joined by "##2".
        void S_callback(const std::string& message) const;

        Routine S_Delay(float duration, Action callback);

        bool onHostMessage(const std::string& method, const std::string& argument) override;
    };

    static inline bool isUse = true;

    SdkEvent d_callback;

    static std::shared_ptr<Vobrik_WebViewAgent> GetInstance();

    void S_Init();
    void S_SetCallback(SdkEvent::Listener listener) { d_callback.add(std::move(listener)); }

    /// The host decides where the page is shown.
    void S_OpenUrl(const std::string& url, Rect /*rect*/) const { plugin_.callStatic("S_OpenWebJs", {url}); }

private:
    static inline std::shared_ptr<Vobrik_WebViewAgent> _instance;

    JavaPlugin plugin_{"Vobrik_WebViewAgent", "com.vobrik.common.webview.C_WebViewActivity"};
};

}  // namespace hollin
