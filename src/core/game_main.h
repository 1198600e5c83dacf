#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/quaternion.h"
#include "engine/scene/component.h"

namespace hollin {

class AudioListener;
class Camera;
class CanvasScaler;
class FpsCounter;
class RawImage;
class RaycastMgr;
struct LogRecord;

/// The main component of the start scene. It boots the client, drives the scripts every frame, and hosts the routines
/// of the whole process: `GameMain::instance->startRoutine(...)`.
class GameMain : public Component {
public:
    static constexpr const char* startScene = "GameStart/StartScene";
    static constexpr const char* startView = "GameStart/UI_GameStart";

    static inline Handle<GameMain> instance;

    /// Real time since start, stamped at each update, late update and fixed step.
    static inline float realtime = 0;

    static inline float modelDefaultAngle = 52;
    static inline Quaternion sceneObjAngle = Quaternion::euler({52, 0, 0});

    // What a game box that launched the client has passed.
    static inline bool fromBoxStartup = false;
    static inline std::string boxChannelCode;
    static inline std::string boxPhone;
    static inline std::string boxToken;

    static inline bool hideSplashSuccess = false;
    static inline Handle<AudioListener> audioListener;
    static inline Handle<SceneObject> messageBoxGo;
    static inline std::optional<std::string> lastError;
    static inline int lastShowLogFrameCount = 0;

    // The scripts' own slots.
    static inline std::optional<std::string> mapRes;
    static inline Handle<Transform> roleTrans;
    static inline std::string serverConsoleText;
    static inline std::string luaCompdefineDatas;
    static inline std::optional<std::string> newServerIp;
    static inline int newServerPort = 0;

    Handle<Camera> mainCamera;
    Handle<Camera> _uiCamera;
    Handle<Camera> miniMapCamera;
    Handle<Transform> _uiRoot;
    Handle<Transform> _bloodParent;
    Handle<Transform> _dropItemParent;
    Handle<RawImage> image;
    Vector2 landscapeResolution{1920, 1080};
    Vector2 portraitResolution{1080, 1920};

    bool isPc;
    Map<std::string, Handle<SceneObject>> m_managerPanel;
    std::shared_ptr<RaycastMgr> m_raycastMgr;
    Handle<FpsCounter> fc;
    std::optional<std::string> _lastViewFile;

    GameMain();

    static Handle<Transform> uiRoot() { return instance->_uiRoot; }
    static Handle<Camera> uiCamera() { return instance->_uiCamera; }
    static Handle<Transform> BloodParent() { return instance->_bloodParent; }
    static Handle<Transform> DropItemParent() { return instance->_dropItemParent; }

    Handle<CanvasScaler> canvasScaler() const;
    std::shared_ptr<RaycastMgr> GetRaycastMgr() const { return m_raycastMgr; }

    /// For the start script: runs the main script and "LuaEntry" in the next frame.
    static void DoStart();
    Routine GameStart2();

    /// Settles the channel code, and then goes on with `Start2`.
    void GetUrlChannelCode();

    /// Starts the bundles and the script host, and shows the start view.
    Routine Start2();

    /// Reports the install, once in its life.
    void SendFirstHit();
    Routine httpGet(std::string url);

    /// The hook of the engine's log: uploads the first error of each frame.
    static void LogCallback(const LogRecord& record);

    /// Applies the orientation that "user.data", or else the configuration, asks for.
    void SetScreenType();
    void SetPortrait();
    void SetLandscape();
    void HideAndroidSplash();

    /// Shows a copy of a built-in template under the UI root.
    void LoadView(const std::string& viewFile);

    /// Opens the start message box, unless one is open. A button without a label is hidden.
    static void showMessage(const std::string& text, const std::string& btnLabel, const std::string& btnLabel2);

    /// Whether the UI keeps a touch at this place from reaching the world.
    bool IsPointerOverGameObject(Vector3 screenPosition) const;

    /// Parks a panel, switched off, under the main object. An absent one removes the name and gives false.
    bool AddPanel(const std::string& name, Handle<SceneObject> panel);
    Handle<SceneObject> GetObjByName(const std::string& name) const;
    void ClearManagerPanel();

    void SetFpsEnabled(bool isEnabled);
    static void appendServerConsoleText(const std::string& line);

    void onPause(bool paused) override;

private:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;
    void onLateUpdate() override;

    Routine startUp();
    Routine WaitSplash();
    Routine GetUrlCode();
    void keepSceneReferences();
    static void sendLastCrashReport();
    void applyResolution(Vector2 resolution) const;
};

}  // namespace hollin
