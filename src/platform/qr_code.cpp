/*
 * Encodes texts as QR codes and paints them into pixel matrices, textures or plain pixel arrays.
 * symbolOf makes the code, matrixOf scales and centres it, and textureOf transposes the result
 * into a texture. QRCodeTool can do the first two steps on a worker thread; _isEncodeing then
 * guards the shared matrix, and GetQRimage makes the texture on the caller's thread.
 */
#include "platform/qr_code.h"

#include <qrcodegen/qrcodegen.hpp>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/render/texture_2d.h"

namespace hollin {
namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

constexpr int usualMargin = 4;
constexpr int narrowMargin = 3;
constexpr long utf8Designator = 26;
constexpr Color32 dark{0, 0, 0};
constexpr Color32 light{255, 255, 255};

std::optional<QrCode> symbolOf(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const std::string valid = toValidUtf8(text);
        const QrSegment bytes = QrSegment::makeBytes({valid.begin(), valid.end()});
        // The designator comes before the bytes, since it tells a reader to take what follows as
        // UTF-8.
        return QrCode::encodeSegments({QrSegment::makeEci(utf8Designator), bytes}, QrCode::Ecc::LOW);
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}

/// The code with its top row first. `margin` is counted in modules.
std::optional<Picture> matrixOf(const std::string& text, int width, int height, int margin) {
    Picture::checkSize(width, height);
    const std::optional<QrCode> symbol = symbolOf(text);
    // For a code of 25 modules and a margin of 4, 256 pixels give 256 / 33 = 7 pixels per module,
    // and 30 pixels give 0. A missing symbol gives 0 too, so past the check below symbol holds a
    // value.
    const int scale = symbol ? std::min(width, height) / (symbol->getSize() + 2 * margin) : 0;
    if (scale == 0) {
        return std::nullopt;
    }
    const int side = symbol->getSize() * scale;
    // The margin is not painted but left over: with 7 pixels per module the side is 175, and (256
    // - 175) / 2 leaves 40 light pixels on the left.
    const int left = (width - side) / 2;
    const int top = (height - side) / 2;
    Picture matrix = Picture::filled(width, height, light);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            matrix.pixels[(top + y) * width + left + x] = symbol->getModule(x / scale, y / scale) ? dark : light;
        }
    }
    return matrix;
}

/// The texture's columns are the matrix's rows, so the matrix is made with its sides swapped.
std::optional<Picture> matrixForTexture(const std::string& text, int width, int height) {
    return matrixOf(text, height, width, usualMargin);
}

std::shared_ptr<Texture2D> textureOf(const std::optional<Picture>& matrix) {
    if (!matrix) {
        return nullptr;
    }
    // Swaps the sides back: a request for 300 by 200 is encoded as 200 by 300 and ends as a
    // picture of 300 by 200.
    Picture picture = Picture::filled(matrix->height, matrix->width, light);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.pixels[y * picture.width + x] = matrix->at(y, x);
        }
    }
    return std::make_shared<Texture2D>(std::move(picture));
}

}  // namespace

std::shared_ptr<Texture2D> QRCodeTool::NormalEncodeQRCode(const std::string& code, Vector2 size) {
    texture2D = textureOf(matrixForTexture(code, truncateToInt(size.x), truncateToInt(size.y)));
    return texture2D;
}

void QRCodeTool::EncodeQRCode(const std::optional<std::string>& code, Vector2 size) {
    if (!code || _isEncodeing) {
        return;
    }
    imgWidth = truncateToInt(size.x);
    imgHeight = truncateToInt(size.y);
    // Checked on the caller's thread, so that the ArgumentError reaches the caller and not the
    // worker.
    Picture::checkSize(imgWidth, imgHeight);
    texture2D = nullptr;
    // Set before the thread starts, so that GetQRimage cannot read bitMatrix while it is being
    // written. The worker clears it after the matrix is stored.
    _isEncodeing = true;
    // The text is copied, as the caller's may be gone before the worker reads it. Assigning joins
    // the previous worker, which has already cleared the flag.
    worker_ = std::jthread([this, text = *code] {
        bitMatrix = matrixForTexture(text, imgWidth, imgHeight);
        _isEncodeing = false;
    });
}

std::shared_ptr<Texture2D> QRCodeTool::GetQRimage() {
    if (_isEncodeing) {
        return nullptr;
    }
    // Builds a new texture on each call, and gives null if nothing was encoded or the text had no
    // code.
    texture2D = textureOf(bitMatrix);
    return texture2D;
}

std::shared_ptr<Texture2D> QrcodeUtil::ShowQrCode(const std::string& str, int width, int height) {
    return QRCodeTool().NormalEncodeQRCode(str, {static_cast<float>(width), static_cast<float>(height)});
}

Array<Color32> QrcodeUtil::GeneQrcode(const std::string& str, int width, int height) {
    std::optional<Picture> matrix = matrixOf(str, width, height, narrowMargin);
    if (!matrix) {
        return nullptr;
    }
    // matrixOf puts the top row first, while callers get the bottom row first. The sides are not
    // swapped here, so the code stays upright.
    matrix->flipRows();
    return std::move(matrix->pixels);
}

}  // namespace hollin
