#include "binding/registry.h"
#include "engine/render/camera.h"
#include "engine/render/texture_2d.h"
#include "platform/device_bridges.h"
#include "platform/photo_album.h"
#include "platform/qr_code.h"
#include "platform/screen_capture_to_photo.h"
#include "platform/web_view_agent.h"

namespace hollin {

void describeHostBridges(Registry& registry) {
    registry.object<C_DevicesAgent>("com.vobrik.C_DevicesAgent")
        .function<&C_DevicesAgent::GetInstance>("GetInstance")
        .function<&C_DevicesAgent::Init>("Init")
        .function<&C_DevicesAgent::getPhoneOaid>("getPhoneOaid")
        .function<&C_DevicesAgent::getPhoneImei>("getPhoneImei")
        .function<&C_DevicesAgent::getPhoneAndroidId>("getPhoneAndroidId")
        .function<&C_DevicesAgent::getUserAgent>("getUserAgent")
        .function<&C_DevicesAgent::getIP>("getIP")
        .function<&C_DevicesAgent::getIMSI>("getIMSI")
        .function<&C_DevicesAgent::getMacAddress>("getMacAddress")
        .function<&C_DevicesAgent::Return2Box>("Return2Box")
        .function<&C_DevicesAgent::SendData>("SendData")
        .function<&C_DevicesAgent::AliLogin>("AliLogin")
        .function<&C_DevicesAgent::Share>("Share");

    registry.statics<Vobrik_Memory>("Vobrik_Memory")
        .function<&Vobrik_Memory::S_GetMemoryInfo>("S_GetMemoryInfo")
        .function<&Vobrik_Memory::getMemoryInfo>("getMemoryInfo")
        .function<&Vobrik_Memory::getCurrentProcessMemory>("getCurrentProcessMemory")
        .function<&Vobrik_Memory::getSystemTotalMemory>("getSystemTotalMemory");

    registry.object<Vobrik_WebViewAgent>("com.vobrik.Vobrik_WebViewAgent")
        .staticProperty<&Vobrik_WebViewAgent::isUse>("isUse")
        .event<&Vobrik_WebViewAgent::d_callback>("d_callback")
        .function<&Vobrik_WebViewAgent::GetInstance>("GetInstance")
        .function<&Vobrik_WebViewAgent::S_Init>("S_Init")
        .function<&Vobrik_WebViewAgent::S_SetCallback>("S_SetCallback")
        .function<&Vobrik_WebViewAgent::S_OpenUrl>("S_OpenUrl");

    registry.object<C_PhotoAlbumActivity>("com.vobrik.common.C_PhotoAlbumActivity")
        .staticProperty<&C_PhotoAlbumActivity::isPermit>("isPermit")
        .staticProperty<&C_PhotoAlbumActivity::d_onCallback>("d_onCallback")
        .function<&C_PhotoAlbumActivity::GetInstamce>("GetInstamce")
        .function<&C_PhotoAlbumActivity::S_Init>("S_Init")
        .function<&C_PhotoAlbumActivity::S_SetCallback>("S_SetCallback")
        .function<&C_PhotoAlbumActivity::S_getAlbumStorageDir>("S_getAlbumStorageDir")
        .function<&C_PhotoAlbumActivity::S_refreshImagePath>("S_refreshImagePath")
        .function<&C_PhotoAlbumActivity::S_Init_OpenPhoto>("S_Init_OpenPhoto")
        .function<&C_PhotoAlbumActivity::S_OpenPhotoAlbum>("S_OpenPhotoAlbum");

    registry.statics<ScreenCaptureToPhoto>("ScreenCaptureToPhoto")
        .staticProperty<&ScreenCaptureToPhoto::texture2D>("texture2D")
        .staticProperty<&ScreenCaptureToPhoto::name>("name")
        .staticProperty<&ScreenCaptureToPhoto::photoPath>("photoPath")
        .function<overload<Camera&, Rect>(&ScreenCaptureToPhoto::CaptureCamera)>("CaptureCamera")
        .function<overload<>(&ScreenCaptureToPhoto::CaptureCamera)>("CaptureCamera")
        .function<&ScreenCaptureToPhoto::S_ScreenCaptureToPhoto>("S_ScreenCaptureToPhoto")
        .function<&ScreenCaptureToPhoto::S_SavePic>("S_SavePic")
        .function<&ScreenCaptureToPhoto::S_SavePicIOS>("S_SavePicIOS")
        .function<&ScreenCaptureToPhoto::S_SavePicPC>("S_SavePicPC")
        .function<&ScreenCaptureToPhoto::GetPicture>("GetPicture");

    registry.statics<QrcodeUtil>("QrcodeUtil")
        .function<&QrcodeUtil::ShowQrCode>("ShowQrCode")
        .function<&QrcodeUtil::GeneQrcode>("GeneQrcode");
}

}  // namespace hollin
