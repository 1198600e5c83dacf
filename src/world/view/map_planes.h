#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "world/view/block_window.h"

// The flat plane that spans a map, far below the roles. `rowCount` blocks lie along x and `colCount` along z.

namespace hollin {

class Material;
class Texture;

/// The height of the plane, and of the box that takes clicks on the ground.
inline constexpr float mapPlaneHeight = -500;

/// Shows the map view's window of blocks, which it spreads over the materials of the screen mode.
class Map_multiTexAB3 final : public Component {
public:
    /// Finds or makes the plane, and gives it new materials. Absent, with nothing made, when a shader is missing.
    static Handle<Map_multiTexAB3> S_Caratade(Handle<Transform> parent);

    /// The first shader of the current screen mode that the game's shader list lacks.
    static std::optional<std::string> missingShader();

    void S_Init(int rowCount, int colCount, float blockSize);
    void S_SetTexture(int coreX, int coreY, std::span<const std::shared_ptr<MapBlock>> blocks);

    const std::vector<std::shared_ptr<Material>>& materials() const { return _materials; }

    /// The window that the materials were made for.
    BlockWindow window() const { return window_; }

private:
    std::vector<std::shared_ptr<Material>> _materials;
    BlockWindow window_;
    int slotsPerMaterial_ = 0;
};

/// A plane for the normal landscape window only, which places each block by its texture's offset.
class Map_multiTexAB4 final : public Component {
public:
    /// Makes a new plane.
    static Handle<Map_multiTexAB4> S_Caratade(Handle<Transform> parent);

    void S_Init(int rowCount, int colCount, float blockSize);
    void S_SetTexture(int coreX, int coreY, std::span<const std::shared_ptr<Texture>> textures);

private:
    std::vector<std::shared_ptr<Material>> materials_;
    int rowCount_ = 0;
    int colCount_ = 0;
};

}  // namespace hollin
