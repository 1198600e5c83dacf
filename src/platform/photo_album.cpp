/*
 * Connects the phone's photo album with the game through two Java classes. S_Init registers
 * onCallback with the tools class, whose reports update isPermit and then go to the listener. The
 * album's activity is bound separately by S_Init_OpenPhoto, which has to run before
 * S_OpenPhotoAlbum.
 */
#include "platform/photo_album.h"

#include "engine/host/log.h"

namespace hollin {
namespace {

constexpr int permissionMessage = 1;
constexpr std::string_view startLine = "打开手机相册.--SDK_________初始化-开始";
constexpr std::string_view endLine = "打开手机相册.--SDK_________初始化-完成";

}  // namespace

std::shared_ptr<C_PhotoAlbumActivity> C_PhotoAlbumActivity::GetInstamce() {
    return startedOnce(instance, [](C_PhotoAlbumActivity& made) { made.S_Init(); });
}

void C_PhotoAlbumActivity::S_Init() {
    Log::info(startLine);
    i_Callback_Msg001 = j_PhotoTools.makeProxy("com.vobrik.common.Tools.I_Callback_Msgs", "onCallback", onCallback);
    // bound() also prepares the later static calls, which do not bind the class themselves and
    // would throw a JavaError before this.
    j_PhotoTools.bound().callStatic("S_init", {i_Callback_Msg001});
    Log::info(endLine);
}

std::string C_PhotoAlbumActivity::S_getAlbumStorageDir() const {
    return javaAs<std::string>(j_PhotoTools.callStatic("S_getAlbumStorageDir"));
}

void C_PhotoAlbumActivity::S_refreshImagePath(const std::string& imagePath) const {
    j_PhotoTools.callStatic("S_refreshImagePath", {imagePath});
}

void C_PhotoAlbumActivity::S_Init_OpenPhoto() const {
    Log::info(startLine);
    activity_.bindSingleton();
    Log::info(endLine);
}

void C_PhotoAlbumActivity::onCallback(const JavaArguments& arguments) {
    const auto type = javaAs<int>(arguments, 0);
    const auto typeName = javaAs<std::string>(arguments, 1);
    const auto msgs = javaAs<std::vector<std::string>>(arguments, 2);
    // Either mark identifies a permission report. Just a first text of "1" grants it; an empty
    // list or another text withdraws it. This comes before the listener, which therefore sees the
    // new state.
    if (type == permissionMessage || typeName == "permit") {
        isPermit = !msgs.empty() && msgs.front() == "1";
    }
    if (d_onCallback) {
        d_onCallback(type, typeName, msgs);
    } else {
        Log::error("回调事件...未设置.............");
    }
}

}  // namespace hollin
