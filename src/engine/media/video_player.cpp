/*
 * Turns a clip or an address into pictures on a texture, with the sound in step. `prepare` only
 * sets up a preparation; `onUpdate` makes a playback of it once any request is done, and in later
 * frames lets `advance` move the clock and the pictures. Outside `finishPreparing` at most one of
 * `preparation_` and `playback_` exists. `wantsToPlay_` is separate from both, so `play` may come
 * before the video is ready. For the camera modes, `enqueue` and `paint` draw the texture in front
 * of the camera.
 */
#include "engine/media/video_player.h"

#include <limits>

#include "base/format.h"
#include "base/text.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/media/picture_stream.h"
#include "engine/media/video_clip.h"
#include "engine/media/voice.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/transform.h"
#include "engine/web/web_request.h"

namespace hollin {
namespace {

/// The picture's clock is set by the sound's when the two are further apart than this.
constexpr double largestDrift = 0.1;

}  // namespace

struct VideoPlayer::Preparation {
    std::optional<WebRequest> request;  ///< None for a clip.
};

struct VideoPlayer::Playback {
    explicit Playback(const Bytes& file) : pictures(file), texture(std::make_shared<Texture2D>(pictures.picture())) {
        // The file is opened a second time, so that pictures and sound each read at their own
        // place. Without a sound track the video plays silently.
        if (std::unique_ptr<SoundStream> stream = SoundStream::decoding(file)) {
            sound.emplace(std::move(stream));
        }
    }

    // The last picture stays for its own time: in 10 seconds at 25 a second it is due at 9.96, yet
    // the end comes at 10. If the file states no duration, the last picture is the end.
    bool hasEnded() const { return pictures.isAtEnd() && time >= pictures.duration(); }

    void rewind() {
        time = 0;
        pictures.rewind();
        if (sound) {
            sound->seek(0);
        }
    }

    // Must stay declared before `texture`, which is made from the first picture.
    PictureStream pictures;
    std::shared_ptr<Texture2D> texture;
    std::optional<Voice> sound;
    double time = 0;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
    stop();
    clip_ = std::move(clip);
    // A null clip stops the playback but leaves the address in place; `setUrl` treats an empty
    // address the same way.
    if (clip_) {
        url_.clear();
    }
}

void VideoPlayer::setUrl(std::string url) {
    stop();
    url_ = std::move(url);
    if (!url_.empty()) {
        clip_ = nullptr;
    }
}

void VideoPlayer::prepare() {
    if (playback_ || preparation_) {
        return;
    }
    // A clip takes this step too, although its bytes are at hand, so `prepareCompleted` is raised
    // from a later `onUpdate` and not from within this call.
    preparation_ = std::make_unique<Preparation>();
    if (!url_.empty()) {
        preparation_->request = WebRequest::get(contains(url_, "://") ? url_ : "file://" + url_);
    }
}

void VideoPlayer::play() {
    prepare();
    if (playback_ && playback_->hasEnded()) {
        playback_->rewind();
    }
    wantsToPlay_ = true;
}

void VideoPlayer::stop() {
    preparation_.reset();
    playback_.reset();
    wantsToPlay_ = false;
}

bool VideoPlayer::isPrepared() const {
    return playback_ != nullptr;
}

double VideoPlayer::time() const {
    // The clock can pass the end by part of a frame, hence the cap.
    return playback_ ? std::min(playback_->time, length()) : 0;
}

double VideoPlayer::length() const {
    return playback_ ? playback_->pictures.duration() : 0;
}

std::shared_ptr<Texture2D> VideoPlayer::texture() const {
    return playback_ ? playback_->texture : nullptr;
}

void VideoPlayer::onEnable() {
    setListed(true);
    applicationPaused_ = false;
    if (playOnAwake && (clip_ || !url_.empty())) {
        play();
    }
}

void VideoPlayer::onDisable() {
    setListed(false);
    stop();
}

void VideoPlayer::onPause(bool paused) {
    applicationPaused_ = paused;
    updateSound();
}

void VideoPlayer::onUpdate() {
    updateSound();
    // `updateSound` has already run when a playback is created here, so sound and clock both start
    // in a later frame.
    if (preparation_) {
        finishPreparing();
    } else if (isPlaying() && !applicationPaused_) {
        advance();
    }
}

void VideoPlayer::finishPreparing() {
    const std::optional<WebRequest>& request = preparation_->request;
    if (request && !request->isDone()) {
        return;
    }
    try {
        if (request && !request->reply().ok()) {
            throw IoError(request->reply().error);
        }
        playback_ = std::make_unique<Playback>(request ? request->reply().data : required(clip_, "the video").file());
    } catch (const Error& error) {
        const std::string message = concat("the video player \"", name(), "\" cannot play: ", error.what());
        // This destroys the preparation that `request` refers to, so the message is put together
        // first and `request` is not used again. It also comes before the event, so that a handler
        // may set another source and prepare anew.
        stop();
        Log::error(message);
        raiseGuarded(errorReceived, this, message);
        return;
    }
    // Cleared before the event, so that a handler finds the player prepared and may stop it.
    preparation_.reset();
    raiseGuarded(prepareCompleted, this);
}

void VideoPlayer::advance() {
    Playback& playback = *playback_;
    playback.time += Time::unscaledDeltaTime();
    // A clock at 5.00 with the sound at 4.85 goes back to 4.85; with the sound at 4.95 it is left
    // alone. Once the sound has ended, frame time alone carries the pictures to their end.
    if (playback.sound && !playback.sound->hasEnded() &&
        std::abs(playback.sound->time() - playback.time) > largestDrift) {
        playback.time = playback.sound->time();
    }
    if (playback.pictures.advanceTo(playback.time)) {
        showPicture();
    }
    if (!playback.hasEnded()) {
        return;
    }
    if (isLooping) {
        playback.rewind();
    } else {
        wantsToPlay_ = false;
    }
    // Comes last, because a handler may call `stop`, which destroys what `playback` refers to.
    raiseGuarded(loopPointReached, this);
}

void VideoPlayer::updateSound() {
    if (playback_ && playback_->sound) {
        // Looping is not asked of the voice, since `advance` rewinds pictures and sound together.
        playback_->sound->update({.gain = {volume, volume}, .paused = !wantsToPlay_ || applicationPaused_});
    }
}

void VideoPlayer::showPicture() {
    const Picture& picture = playback_->pictures.picture();
    std::shared_ptr<Texture2D>& texture = playback_->texture;
    // A texture that is gone is replaced, so `texture` may return a different one from then on.
    if (!isPresent(texture)) {
        texture = std::make_shared<Texture2D>(picture);
    }
    texture->setWrapMode(TextureWrapMode::Clamp);
    texture->setPixels32({0, 0, picture.width, picture.height}, picture.pixels);
    texture->apply();
    if (renderMode == VideoRenderMode::RenderTexture && isPresent(targetTexture)) {
        Graphics::blit(*texture, *targetTexture);
    }
}

void VideoPlayer::enqueue(DrawQueue& queue, const Camera& camera) {
    if (targetCamera != &camera || !isPresent(texture())) {
        return;
    }
    using Limits = std::numeric_limits<int>;
    // The lowest order is drawn first and ends up behind the rest, the highest on top. As `paint`
    // ignores depth, the order alone decides this.
    if (renderMode == VideoRenderMode::CameraFarPlane) {
        queue.add(*this, {.sortingOrder = Limits::min(), .renderQueue = 0});
    } else if (renderMode == VideoRenderMode::CameraNearPlane) {
        queue.add(*this, {.sortingOrder = Limits::max()});
    }
}

void VideoPlayer::paint(Painter& painter, int) {
    const Camera& camera = *painter.camera();
    // Halfway between the clip planes the quad cannot be cut off by either.
    const float distance = (camera.nearClipPlane + camera.farClipPlane) / 2;
    const Vector2 view = camera.halfViewAt(distance);
    const Vector2 size = texture()->size();
    // The smaller ratio fits the whole picture in and keeps its shape. For a half view of 8 by 4.5
    // and a video of 640 by 480 it is 4.5 / 480, which gives a half size of 6 by 4.5 and leaves 2
    // free on either side.
    const Vector2 half = size * std::min(view.x / size.x, view.y / size.y);

    const Transform& eye = camera.transform();
    const Matrix4 placement =
        Matrix4::compose(eye.position() + eye.forward() * distance, eye.rotation(), Vector3::one());
    const auto quad = quadOf(Rect::between(-half, half));
    painter.draw({.geometry = {quad}, .texture = texture().get(), .placement = &placement, .ignoresDepth = true});
}

}  // namespace hollin
