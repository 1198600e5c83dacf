#pragma once

#include "base/bytes.h"
#include "base/vectors.h"
#include "engine/scene/component.h"

namespace hollin {

/// A shared routine host, and the pointer.
class C_Tools {
public:
    class MonoTools final : public Component {};

    /// Hosts routines that must outlive scene loads. It is made on first use, and again when it was destroyed.
    static Handle<Component> mono();

    /// The first touch while there is one, otherwise the mouse.
    static Vector3 mousePosition();

    /// Whether a control on one of the layers in `maskArr` lies under the mouse. An empty array means the UI layer.
    static bool S_IsClickUI(const Bytes& maskArr);

    static bool S_IsEditor() { return false; }

    /// Only an editor has shaders to find again, and the client is never one.
    static void S_FixShader(const Handle<SceneObject>& /*gg*/) {}
};

/// A second host like `C_Tools::mono`, on an object of its own.
class Tools_Mono final : public Component {
public:
    static Handle<Component> mono();

private:
    static inline Handle<Tools_Mono> _mono;
};

}  // namespace hollin
