#include "engine/assets/async_operation.h"

#include "engine/assets/bundle.h"
#include "engine/host/log.h"
#include "engine/host/main_thread.h"

namespace hollin {

void AsyncOperation::start() {
    postToMainThread([self = sharedOf(*this)] {
        bool goesOn = false;
        runGuarded([&] { goesOn = !self->step(); });
        if (goesOn) {
            self->start();
        } else {
            self->progress_ = 1;
            self->done_ = true;
        }
    });
}

std::shared_ptr<AssetRequest> AssetRequest::begin(Load load) {
    const auto request = std::make_shared<AssetRequest>();
    request->load_ = std::move(load);
    request->start();
    return request;
}

std::shared_ptr<Bundle> AssetRequest::bundle() const {
    return asset<Bundle>();
}

bool AssetRequest::step() {
    asset_ = std::exchange(load_, nullptr)();
    return true;
}

}  // namespace hollin
