#pragma once

#include "engine/scene/component.h"

namespace hollin {

/// Saves a picture of the screen in the persistent folder "image" at each press of the pointer, one for each second.
class C_SaveScreenImage final : public Component {
private:
    void onUpdate() override;
};

}  // namespace hollin
