/*
 * Opens the download window and writes the progress into it. DownloadMgr creates the window from a
 * prefab and keeps a handle to it, and DownloadUI holds the bar and the text found inside.
 */
#include "resources/download_mgr.h"

#include "base/format.h"
#include "engine/assets/resources.h"
#include "engine/host/log.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hollin {

// Both children must exist in the prefab under exactly these paths, since the results of `find`
// are used unchecked.
DownloadUI::DownloadUI(SceneObject& window)
    : FillImg(window.find("LoadingBar/Fill")->getComponent<Image>()),
      ProgressText(window.find("LoadingBar/ProgressText")->getComponent<Text>()) {}

void DownloadUI::SetDownloadGosState() const {
    FillImg->sceneObject().setActive(true);
    SetDownloadApkProgress(0, 0, 0);
}

void DownloadUI::SetDownloadApkProgress(float current, float total, float fraction) const {
    constexpr float bytesPerMegabyte = 1'000'000;
    Log::info(concat("当前下载进度显示为：current ==", current, "   max == ", total, "  progress == ", fraction));
    FillImg->setFillAmount(fraction);
    // Megabytes are decimal here: 2500000 of 10000000 bytes with fraction 0.25 reads "2.50M/10.00M
    // 25.00%".
    ProgressText->setText(formatText("正在下载  {0}M/{1}M  {2}%", formatNumber(current / bytesPerMegabyte, "0.00"),
                                     formatNumber(total / bytesPerMegabyte, "0.00"),
                                     formatNumber(fraction * 100, "0.00")));
}

void DownloadMgr::Show() {
    // Repeated calls, one for each started download, thus share one window.
    if (uiObject) {
        return;
    }
    const auto prefab = Resources::load<SceneObject>("Prefab/DownloadUI");
    const Handle<SceneObject> uiRoot = Scene::find("UIRoot");
    const auto window = instantiate(required(prefab, "the download window"), &required(uiRoot, "UIRoot").transform());
    window->transform().setLocalPosition({});
    window->transform().setLocalScale(Vector3::one());
    // Filled before uiObject is set, because SetDownloadApkProgress tests only uiObject and then
    // uses downloadUI. It also replaces the controls of an earlier window.
    downloadUI.emplace(*window);
    uiObject = window;
    downloadUI->SetDownloadGosState();
}

void DownloadMgr::SetDownloadApkProgress(float current, float total, float fraction) const {
    if (uiObject) {
        downloadUI->SetDownloadApkProgress(current, total, fraction);
    }
}

}  // namespace hollin
