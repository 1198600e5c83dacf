#pragma once

#include "base/bytes.h"
#include "base/event.h"
#include "engine/render/draw_source.h"
#include "engine/scene/component.h"

namespace hollin {

class Camera;
class RenderTexture;
class Texture2D;
class VideoClip;

enum class VideoRenderMode {
    CameraFarPlane,   ///< Behind all that the target camera draws, as large as fits.
    CameraNearPlane,  ///< The same, in front of it.
    RenderTexture,    ///< Stretched over the target texture.
    TextureOnly,      ///< Not drawn: `texture` is there to be shown.
};

/// Plays a video with its sound, on real time. One that comes from a URL is fetched whole before it is prepared.
/// Disabling the player stops it, and it rests while the application is paused.
class VideoPlayer final : public Component, public DrawSource {
public:
    bool playOnAwake = true;
    bool isLooping = false;
    float volume = 1;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    Handle<Camera> targetCamera;
    std::shared_ptr<RenderTexture> targetTexture;

    Event<Handle<VideoPlayer>> prepareCompleted;

    /// At each end of the video, whether it loops or not.
    Event<Handle<VideoPlayer>> loopPointReached;

    /// When the video cannot be fetched or decoded, which is also logged.
    Event<Handle<VideoPlayer>, const std::string&> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    /// The video is the one of the two that was set last. Setting either stops the player.
    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<VideoClip> clip);

    /// Whatever a web request takes, or a path.
    const std::string& url() const { return url_; }
    void setUrl(std::string url);

    /// Ends in a later frame, with one of the events.
    void prepare();

    /// Prepares first when it must. After the end it plays from the start.
    void play();
    void pause() { wantsToPlay_ = false; }

    /// Also lets go of what was prepared.
    void stop();

    bool isPrepared() const;
    bool isPlaying() const { return wantsToPlay_ && isPrepared(); }

    /// In seconds; 0 until it is prepared.
    double time() const;
    double length() const;

    /// The present picture; absent until it is prepared.
    std::shared_ptr<Texture2D> texture() const;

    void onPause(bool paused) override;

private:
    struct Preparation;
    struct Playback;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void enqueue(DrawQueue& queue, const Camera& camera) override;
    void paint(Painter& painter, int part) override;

    void finishPreparing();
    void advance();
    void updateSound();
    void showPicture();

    std::shared_ptr<VideoClip> clip_;
    std::string url_;
    std::unique_ptr<Preparation> preparation_;
    std::unique_ptr<Playback> playback_;
    bool wantsToPlay_ = false;
    bool applicationPaused_ = false;
};

}  // namespace hollin
