#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/scene/component.h"

namespace hollin {

class Image;
class Sprite;
class Texture2D;

/// Shows a picture from the web on an image, and plays it when it is a GIF.
class GifTexture final : public Component {
public:
    /// Shows the placeholder until the picture has come. A picture keeps its own size, whatever is asked for.
    void Init(const std::string& url, int width, int height);

    /// Takes the bytes for a GIF when the last URL ended in "gif".
    Routine Show(Bytes bytes);

    /// Null for an absent texture.
    std::shared_ptr<Sprite> GetSprite(const std::shared_ptr<Texture2D>& texture) const;

    /// Shows the placeholder, frees the frames and gives up the download.
    void Clear();

    Handle<Image> image;

private:
    struct Frame {
        std::shared_ptr<Sprite> sprite;
        float delay;
    };

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override { dropFrames(); }

    Routine download(std::string url);
    void dropFrames();
    void showCurrentFrame() const;

    RoutineHandle download_;
    bool isGif = false;
    std::vector<Frame> mFrames;
    std::size_t mCurFrame = 0;
    float mTime = 0;
};

}  // namespace hollin
