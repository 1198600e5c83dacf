#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"
#include "engine/ui/rect_transform.h"

namespace hollin::UI00 {

/// A native view, apart from the scripted screens. Each class has one instance, known by its `static fullName`, that
/// lives for the process. It copies its template onto a shared canvas when it is first opened.
class UI_Base : public AnyObject {
public:
    static constexpr int layerCount = 6;
    static constexpr float animationSeconds = 0.4f;

    Action d_OpenEvent;

    /// Makes a view and registers it. An earlier one of its class is logged, and loses its root.
    template <class T>
    static std::shared_ptr<T> create() {
        const auto view = std::make_shared<T>();
        announce(view);
        return view;
    }

    template <class T>
    static std::shared_ptr<T> Get() {
        const std::shared_ptr<UI_Base>* view = ui_regster.find(T::fullName);
        return view ? std::dynamic_pointer_cast<T>(*view) : create<T>();
    }

    template <class T>
    static std::shared_ptr<T> Open(Handle<Transform> openButton = nullptr, bool isUIAnimction = false) {
        const std::shared_ptr<T> view = Get<T>();
        if (!view->m_isOpen()) {
            view->S_Open(openButton, isUIAnimction);
        }
        return view;
    }

    template <class T>
    static std::shared_ptr<T> Close() {
        const std::shared_ptr<T> view = Get<T>();
        if (view->m_isOpen()) {
            view->S_Close();
        }
        return view;
    }

    static void S_Register(std::shared_ptr<UI_Base> view);
    static void S_DestroyAll();

    /// Absent until the template is loaded.
    Handle<RectTransform> rectTransform() const { return _rectTransform; }
    bool m_isOpen() const { return _rectTransform && _rectTransform->sceneObject().activeInHierarchy(); }

    /// The animation grows out of the button, and the next close shrinks back into it.
    virtual void S_Open(Handle<Transform> button, bool isAnimated);
    virtual void S_Close();

    /// The next open loads the template again.
    virtual void S_Destroy();

    /// On the descendant at a path from `parent`, or from the root. A missing descendant is logged.
    template <class T>
    Handle<T> GetControl(std::string_view path, Handle<Transform> parent = nullptr) const {
        const Handle<SceneObject> object = findControl(path, parent, typeid(T));
        return object ? object->getComponent<T>() : nullptr;
    }

    /// Copies the built-in resource that a path like "Views/Resources/Tips.prefab" names. A missing one is logged.
    static Handle<RectTransform> S_LoadUI(const std::string& path, Handle<Transform> parent);

    // ui_base_stage.cpp: what the views share. Each part is made on first use, and survives scene loads.

    static Handle<Component> mono();
    static Handle<Canvas> o_canvas();

    /// Later ones draw on top.
    static const std::array<Handle<RectTransform>, layerCount>& o_UiLayer();
    static Handle<RectTransform> o_uiLayer_0back() { return o_UiLayer()[0]; }
    static Handle<RectTransform> o_uiLayer_1back() { return o_UiLayer()[1]; }
    static Handle<RectTransform> o_uiLayer_2uiMain() { return o_UiLayer()[2]; }
    static Handle<RectTransform> o_uiLayer_3ui() { return o_UiLayer()[3]; }
    static Handle<RectTransform> o_uiLayer_4front() { return o_UiLayer()[4]; }
    static Handle<RectTransform> o_uiLayer_5effect() { return o_UiLayer()[5]; }

    /// The touch that is nearest to a point of the screen; zero without touches.
    static Vector3 S_GetNearbyTouch(Vector3 point);
    static bool o_isIphoneX();

protected:
    explicit UI_Base(std::string name) : name_(std::move(name)) {}

    /// After each load of the template.
    virtual void S_Init() {}
    /// Every frame while the view is open.
    virtual void S_Update() {}
    virtual std::string S_GetPrefabPath() const = 0;
    /// Absent for the canvas itself.
    virtual Handle<Transform> S_GetParent() const { return nullptr; }

private:
    static void announce(std::shared_ptr<UI_Base> view);
    bool load();
    Handle<SceneObject> findControl(std::string_view path, Handle<Transform> parent, const std::type_info& type) const;

    static inline OrderedMap<std::string, std::shared_ptr<UI_Base>> ui_regster;
    static inline std::vector<std::shared_ptr<UI_Base>> uI_BasesList;  ///< Those that have loaded their template.
    static inline Handle<Canvas> _canvas;
    static inline std::array<Handle<RectTransform>, layerCount> _uiLayer;

    std::string name_;
    Handle<RectTransform> _rectTransform;
    Handle<Transform> openButton;
    bool isUIAnimction = false;
    Action frameStep_;
};

}  // namespace hollin::UI00
