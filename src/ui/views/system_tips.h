#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/views/toasts.h"
#include "ui/views/ui_base.h"

namespace hollin {
class Button;
}  // namespace hollin

namespace hollin::UI02 {

/// The message box. It keeps its callbacks until the next box of the same kind replaces them.
class C_TipsView {
public:
    explicit C_TipsView(UI_SystemTips& view) : view_(view) {}

    void S_Init(Handle<RectTransform> box);

    void S_Open(const std::string& heading, const std::string& text, Action callback);
    void S_Open2(const std::string& heading, const std::string& text, Callback<void(bool)> callback);

    /// Needs the keys "cancel", "confirm" and "systemHints".
    void SetLanguage(const OrderedMap<std::string, std::string>& texts) const;

private:
    Handle<Button> wireButton(std::string_view path, Action answer) const;
    bool show(const std::string& heading, const std::string& text, bool hasTwoButtons);

    UI_SystemTips& view_;
    Handle<RectTransform> root;
    Handle<Text> content;
    Handle<Text> title;
    Handle<Button> cancelButton;
    Handle<Button> confirmButton;
    Handle<Button> confirm2Button;
    Callback<void(bool)> o_EndEvent;
    Action o_EndEvent2;
};

/// The wait spinner. Each open adds 100 degrees a second to its turning, until it is closed.
class C_TipsWait {
public:
    explicit C_TipsWait(UI_SystemTips& view) : view_(view) {}

    void S_Init(Handle<RectTransform> spinner);
    void S_Open(const std::string& title);
    void S_Close();
    void S_SetTitle(const std::string& title) const;

private:
    Routine spin(std::shared_ptr<UI_SystemTips> keptAlive);

    UI_SystemTips& view_;
    Handle<RectTransform> transform;
    Handle<Text> text;
    Handle<Transform> rotateImage;
    bool isRotate = false;
};

/// A message box, toasts and a wait spinner. Each opens the view, and does nothing when its template is missing.
class UI_SystemTips final : public UI00::UI_Base {
public:
    static constexpr const char* fullName = "UI02.UI_SystemTips";
    static constexpr int toastFontSize = 30;

    /// In place of the built-in template, and of the layer "uiLayer_4front".
    static inline std::optional<std::string> prefabPath;
    static inline Handle<Transform> parent;

    C_TipsView o_TipsView{*this};
    C_ToastManager o_Toast{*this};
    C_TipsWait o_TipsWait{*this};

    UI_SystemTips() : UI_Base(fullName) {}

    static std::shared_ptr<UI_SystemTips> GetInstance();
    static void S_DestroyInstance();

    /// With one button, and with two: true is confirm and false is cancel.
    void S_TipsView(const std::string& title, const std::string& content, Action callback) {
        o_TipsView.S_Open(title, content, std::move(callback));
    }
    void S_TipsView2(const std::string& title, const std::string& content, Callback<void(bool)> callback) {
        o_TipsView.S_Open2(title, content, std::move(callback));
    }

    void S_Toast(const std::string& content);
    void S_TipsWaitOpen(const std::string& title) { o_TipsWait.S_Open(title); }
    void S_TipsWaitClose() { o_TipsWait.S_Close(); }

    /// For its parts. False when the template cannot be loaded.
    bool openInFront();

private:
    void S_Init() override;
    std::string S_GetPrefabPath() const override;
    Handle<Transform> S_GetParent() const override { return parent ? parent : Handle<Transform>(o_uiLayer_4front()); }

    static inline std::shared_ptr<UI_SystemTips> _instance;
};

}  // namespace hollin::UI02
