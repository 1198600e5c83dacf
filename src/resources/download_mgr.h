#pragma once

#include <optional>

#include "base/handle.h"
#include "core/singleton.h"

namespace hollin {

class Image;
class SceneObject;
class Text;

/// The bar and the text of the download window.
class DownloadUI {
public:
    explicit DownloadUI(SceneObject& window);

    /// Shows the bar, empty.
    void SetDownloadGosState() const;

    /// `current` and `total` are bytes, and `fraction` goes from 0 to 1.
    void SetDownloadApkProgress(float current, float total, float fraction) const;

    Handle<Image> FillImg;
    Handle<Text> ProgressText;
};

/// The window that shows the download of a new application package. Main thread only.
class DownloadMgr : public Singleton<DownloadMgr> {
public:
    /// Opens the window below "UIRoot", unless it is open.
    void Show();

    /// Does nothing without a window.
    void SetDownloadApkProgress(float current, float total, float fraction) const;

    Handle<SceneObject> uiObject;
    std::optional<DownloadUI> downloadUI;
};

}  // namespace hollin
