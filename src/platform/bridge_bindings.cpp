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
        .function<&C_DevicesAgent::SendData>("SendData", "data")
        .function<&C_DevicesAgent::AliLogin>("AliLogin")
        .function<&C_DevicesAgent::Share>("Share", "shareData");

    registry.statics<Vobrik_Memory>("Vobrik_Memory")
        .function<&Vobrik_Memory::S_GetMemoryInfo>("S_GetMemoryInfo")
        .function<&Vobrik_Memory::getMemoryInfo>("getMemoryInfo")
        .function<&Vobrik_Memory::getCurrentProcessMemory>("getCurrentProcessMemory")
        .function<&Vobrik_Memory::getSystemTotalMemory>("getSystemTotalMemory");

    registry.object<Vobrik_WebViewAgent>("com.vobrik.Vobrik_WebViewAgent")
        .staticProperty<&Vobrik_WebViewAgent::isUse>("isUse")
        .event<&Vobrik_WebViewAgent::d_callback>("d_callback")
        .calledWith("type, typeName, msg1, msg2, msg3")
        .function<&Vobrik_WebViewAgent::GetInstance>("GetInstance")
        .function<&Vobrik_WebViewAgent::S_Init>("S_Init")
        .function<&Vobrik_WebViewAgent::S_SetCallback>("S_SetCallback", "listener(type, typeName, msg1, msg2, msg3)")
        .function<&Vobrik_WebViewAgent::S_OpenUrl>("S_OpenUrl", "url, rect");

    registry.object<C_PhotoAlbumActivity>("com.vobrik.common.C_PhotoAlbumActivity")
        .staticProperty<&C_PhotoAlbumActivity::isPermit>("isPermit")
        .staticProperty<&C_PhotoAlbumActivity::d_onCallback>("d_onCallback")
        .calledWith("type, typeName, msgs")
        .function<&C_PhotoAlbumActivity::GetInstamce>("GetInstamce")
        .function<&C_PhotoAlbumActivity::S_Init>("S_Init")
        .function<&C_PhotoAlbumActivity::S_SetCallback>("S_SetCallback", "listener(type, typeName, msgs)")
        .function<&C_PhotoAlbumActivity::S_getAlbumStorageDir>("S_getAlbumStorageDir")
        .function<&C_PhotoAlbumActivity::S_refreshImagePath>("S_refreshImagePath", "imagePath")
        .function<&C_PhotoAlbumActivity::S_Init_OpenPhoto>("S_Init_OpenPhoto")
        .function<&C_PhotoAlbumActivity::S_OpenPhotoAlbum>("S_OpenPhotoAlbum", "listener(type, typeName, msgs)");

    registry.statics<ScreenCaptureToPhoto>("ScreenCaptureToPhoto")
        .staticProperty<&ScreenCaptureToPhoto::texture2D>("texture2D")
        .note("The picture that waits for the album's permission.")
        .staticProperty<&ScreenCaptureToPhoto::name>("name")
        .staticProperty<&ScreenCaptureToPhoto::photoPath>("photoPath")
        .note("The album's folder, as the last save found it.")
        .function<overload<Camera&, Rect>(&ScreenCaptureToPhoto::CaptureCamera)>("CaptureCamera", "camera, rect")
        .function<overload<>(&ScreenCaptureToPhoto::CaptureCamera)>("CaptureCamera")
        .note(
            "A new picture of what the camera (the main camera, at the screen's size) sees now, without the UI of "
            "overlay canvases; the rectangle gives only the size. It can be called any number of times in a frame.")
        .function<&ScreenCaptureToPhoto::S_ScreenCaptureToPhoto>("S_ScreenCaptureToPhoto")
        .note(
            "Saves the main camera's picture into the album, as `S_SavePic` with the product's name and \"_账号截图\".")
        .function<&ScreenCaptureToPhoto::S_SavePic>("S_SavePic", "texture, name")
        .note(
            "Saves the texture into the album as `name_yyyy.MM.dd_HH.mm.ss.png`, once the permission is given, and "
            "then destroys the "
            "texture. The file holds JPEG data. A failure is only logged.")
        .function<&ScreenCaptureToPhoto::S_SavePicIOS>("S_SavePicIOS", "texture, name")
        .note("As `S_SavePicPC`.")
        .function<&ScreenCaptureToPhoto::S_SavePicPC>("S_SavePicPC", "texture, name")
        .note("Writes the texture as JPEG data into the persistent data folder as `name_yyyy.MM.dd_HH.mm.ss.png`.")
        .function<&ScreenCaptureToPhoto::GetPicture>("GetPicture", "path")
        .note("Decodes the picture file at the path.");

    registry.statics<QrcodeUtil>("QrcodeUtil")
        .function<&QrcodeUtil::ShowQrCode>("ShowQrCode", "str, width, height")
        .function<&QrcodeUtil::GeneQrcode>("GeneQrcode", "str, width, height");
}

}  // namespace hollin
