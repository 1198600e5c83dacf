#pragma once

#include "engine/scene/layers.h"

namespace hollin {

/// The numbers and masks of the layers that scenes use. A layer that the engine does not name is -1, with bit 31.
struct LayerConfig {
    static inline const int Default = Layers::indexOf("Default");
    static inline const int UI3d = Layers::indexOf("UI3d");
    static inline const int UI = Layers::indexOf("UI");
    static inline const int Player = Layers::indexOf("player");
    static inline const int Mosnter = Layers::indexOf("monster");
    static inline const int Effects = Layers::indexOf("effects");
    static inline const int Hide = Layers::indexOf("Hide");

    static inline const int DefaultMask = Layers::maskOf(Default);
    static inline const int UI3dMask = Layers::maskOf(UI3d);
    static inline const int UIMask = Layers::maskOf(UI);
    static inline const int PlayerMask = Layers::maskOf(Player);
    static inline const int MosnterMask = Layers::maskOf(Mosnter);
    static inline const int EffectsMask = Layers::maskOf(Effects);
    static inline const int HideMask = Layers::maskOf(Hide);
};

}  // namespace hollin
