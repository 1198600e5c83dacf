#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

namespace hollin {

class MeshRenderer;
class SpriteRenderer;

/// Keeps its object at height 0. Below all objects that carry one, renderers of the same name share one material.
class ConstHeight final : public Component {
private:
    void onUpdate() override;

    /// The renderer whose material the others of its name use.
    static inline std::unordered_map<std::string, Handle<SpriteRenderer>> dic;
    static inline std::unordered_map<std::string, Handle<MeshRenderer>> dic2;
};

}  // namespace hollin
