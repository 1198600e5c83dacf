#pragma once

#include <memory>

#include "base/callback.h"
#include "engine/scene/object.h"

namespace hollin {

class Bundle;

/// A load that goes step by step, beginning in the next frame. A routine waits for it with `co_await`. It runs to its
/// end even when nobody holds it; an error is logged and ends it.
class AsyncOperation : public AnyObject {
public:
    bool isDone() const { return done_; }

    /// From 0 to 1.
    float progress() const { return progress_; }

    /// For an operation that was just made.
    void start();

protected:
    void setProgress(float progress) { progress_ = progress; }

private:
    /// Does one frame's share, and says whether that was the last.
    virtual bool step() = 0;

    float progress_ = 0;
    bool done_ = false;
};

/// The load of one asset or one bundle.
class AssetRequest final : public AsyncOperation {
public:
    using Load = Callback<std::shared_ptr<Object>()>;

    static std::shared_ptr<AssetRequest> begin(Load load);

    /// Null until it is done, when it failed, and when the result is of another class.
    template <class T = Object>
    std::shared_ptr<T> asset() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    std::shared_ptr<Bundle> bundle() const;

private:
    bool step() override;

    Load load_;
    std::shared_ptr<Object> asset_;
};

}  // namespace hollin
