#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace hollin {

class Button;

/// Switches a button between two sizes every half second, until it is told to stop or the button is no longer active.
class C_按钮跳动 final : public AnyObject {
public:
    /// Starts at once. The pulse keeps itself alive, so the result is needed only to stop it.
    static std::shared_ptr<C_按钮跳动> create(Button& z按钮);

    /// Clear it to stop; the button keeps its last size.
    bool o_是否跳动 = true;

private:
    Routine pulse();

    Handle<Button> o_按钮;
    Handle<Component> o_Mono;
    bool z是否显示 = false;  ///< The larger size comes next.
};

}  // namespace hollin
