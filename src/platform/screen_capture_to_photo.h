#pragma once

#include <memory>
#include <string>

#include "base/shapes.h"

namespace hollin {

class Camera;
class Texture2D;

/// Saves pictures of the game into the phone's photo album. The files hold JPEG data, although they end in ".png".
class ScreenCaptureToPhoto {
public:
    /// The picture that waits for the storage permission, its base name, and the album's folder.
    static inline std::shared_ptr<Texture2D> texture2D;
    static inline std::string name;
    static inline std::string photoPath;

    /// Saves what the main camera sees.
    static void S_ScreenCaptureToPhoto();

    /// The camera's whole view at the rectangle's size. A side below 1 is an ArgumentError.
    static std::shared_ptr<Texture2D> CaptureCamera(Camera& camera, Rect rect);
    static std::shared_ptr<Texture2D> CaptureCamera();

    /// Saves now, or once the permission is given, and then destroys the texture. A failure is only logged.
    static void S_SavePic(std::shared_ptr<Texture2D> texture, const std::string& baseName);

    /// Both write into the persistent data folder.
    static void S_SavePicIOS(Texture2D& texture, const std::string& baseName);
    static void S_SavePicPC(Texture2D& texture, const std::string& baseName);

    static std::shared_ptr<Texture2D> GetPicture(const std::string& path);

private:
    static void saveWhenPermitted();
    static void savePending();
};

}  // namespace hollin
