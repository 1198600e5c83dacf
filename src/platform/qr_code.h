#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/sequences.h"
#include "engine/render/picture.h"

// A code is scaled by a whole factor and centred in the size that was asked for. There is none for a text that is empty
// or too long, or for a size that cannot hold it. A size that no texture can have is an ArgumentError.

namespace hollin {

class Texture2D;

/// Turns a text into a black and white texture of its QR code, which shows the code turned by a quarter.
class QRCodeTool {
public:
    std::shared_ptr<Texture2D> NormalEncodeQRCode(const std::string& code, Vector2 size);

    /// Encodes on a thread of its own. Does nothing while the last call is still at work.
    void EncodeQRCode(const std::optional<std::string>& code, Vector2 size);
    bool isEncodeing() const { return _isEncodeing; }

    /// What `EncodeQRCode` has made; absent until it is done.
    std::shared_ptr<Texture2D> GetQRimage();

private:
    std::atomic<bool> _isEncodeing = false;
    int imgWidth = 0;
    int imgHeight = 0;
    std::shared_ptr<Texture2D> texture2D;
    std::optional<Picture> bitMatrix;  ///< The worker's alone while it is encoding.
    std::jthread worker_;              ///< Last, so that it is joined before the others are gone.
};

class QrcodeUtil {
public:
    static std::shared_ptr<Texture2D> ShowQrCode(const std::string& str, int width, int height);

    /// The pixels of an upright code, row by row from the bottom.
    static Array<Color32> GeneQrcode(const std::string& str, int width, int height);
};

}  // namespace hollin
