/*
 * Takes a picture from a camera and writes it as a JPEG file, into the photo album or the
 * persistent data folder. For the album, S_SavePic puts the picture and its base name into the
 * class's static fields, and savePending takes them from there, either at once or from the album's
 * callback. The fields hold one picture, so a newer one replaces one that still waits.
 */
#include "platform/screen_capture_to_photo.h"

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "platform/photo_album.h"

namespace hollin {
namespace {

// The time in the name goes down to the second, so two pictures with the same folder and base name
// in one second get the same path.
std::string picturePath(const std::string& folder, const std::string& baseName) {
    if (folder.empty()) {
        throw IoError("there is no folder for the picture");
    }
    return joinSafeName(folder, formatText("{0}_{1}.png", baseName, Time::localNow().format("yyyy.MM.dd_HH.mm.ss")));
}

}  // namespace

void ScreenCaptureToPhoto::S_ScreenCaptureToPhoto() {
    S_SavePic(CaptureCamera(), formatText("{0}_账号截图", Application::facts().productName));
}

std::shared_ptr<Texture2D> ScreenCaptureToPhoto::CaptureCamera() {
    return CaptureCamera(required(Camera::main(), "the main camera"), Rect::between({}, Screen::size()));
}

std::shared_ptr<Texture2D> ScreenCaptureToPhoto::CaptureCamera(Camera& camera, Rect rect) {
    // Only the rectangle's size counts: one at (100, 50) that is 640 by 480 gives the block (0, 0,
    // 640, 480), which is the whole render target.
    const PixelRect block = PixelRect::from({0, 0, rect.width, rect.height});
    Picture::checkSize(block.width, block.height);
    const auto target = std::make_shared<RenderTexture>(block.width, block.height);
    // Set up before the camera is redirected, so that the camera lets go of the target even when
    // rendering or reading throws. The camera ends without a target texture, whatever it had
    // before.
    const ScopeExit release([&] {
        camera.targetTexture = nullptr;
        RenderTexture::setActive(nullptr);
        destroyNow(target.get());
    });
    camera.targetTexture = target;
    camera.render();
    // readPixels is not told where to read from, so the target has to be the active texture first.
    RenderTexture::setActive(target);
    const auto picture = std::make_shared<Texture2D>(block.width, block.height, TextureFormat::RGB24);
    picture->readPixels(block.toRect(), 0, 0);
    picture->apply();
    return picture;
}

void ScreenCaptureToPhoto::S_SavePic(std::shared_ptr<Texture2D> texture, const std::string& baseName) {
    try {
        // The fields are filled before saveWhenPermitted, because it takes no arguments and its
        // callback may run long after this call has returned.
        texture2D = sharedOf(required(texture, "the picture"));
        name = baseName;
        saveWhenPermitted();
    } catch (const Error& error) {
        Log::error(concat("图片保存出错..", error.what(), "__", error.stack()));
    }
}

void ScreenCaptureToPhoto::saveWhenPermitted() {
    const auto album = C_PhotoAlbumActivity::GetInstamce();
    // Fetched before the permission is checked, since savePending needs the folder on both ways.
    photoPath = album->S_getAlbumStorageDir();
    if (C_PhotoAlbumActivity::isPermit) {
        savePending();
        return;
    }
    Log::info("用户拒绝权限...无法保存相册.....需要再次申请权限.");
    // An answer may also be a refusal, and the callback may come again after the picture was
    // written, so both are checked. It is registered before S_Init so that it is in place for the
    // answer.
    album->S_SetCallback([](int, const std::string&, Array<std::string>) {
        if (C_PhotoAlbumActivity::isPermit && isPresent(texture2D)) {
            savePending();
        }
    });
    album->S_Init();
}

void ScreenCaptureToPhoto::savePending() {
    const std::string path = picturePath(photoPath, name);
    Log::info(formatText("相册照片fullPath.........{0}", path));
    // If encoding or writing throws, texture2D is still set and the picture stays pending.
    replaceFile(path, required(texture2D, "the picture").encodeToJpeg());
    // The picture stops being pending as soon as it is written, so that no later callback writes it again.
    const std::shared_ptr<Texture2D> saved = std::exchange(texture2D, nullptr);
    C_PhotoAlbumActivity::GetInstamce()->S_refreshImagePath(path);
    destroy(saved.get());
}

void ScreenCaptureToPhoto::S_SavePicIOS(Texture2D& texture, const std::string& baseName) {
    Log::info("IOS相册目录.......");
    S_SavePicPC(texture, baseName);
}

// Unlike S_SavePic, this leaves the texture alive and lets errors reach the caller.
void ScreenCaptureToPhoto::S_SavePicPC(Texture2D& texture, const std::string& baseName) {
    replaceFile(picturePath(Application::facts().persistentDataPath, baseName), texture.encodeToJpeg());
}

std::shared_ptr<Texture2D> ScreenCaptureToPhoto::GetPicture(const std::string& path) {
    return Texture2D::decode(readFile(path));
}

}  // namespace hollin
