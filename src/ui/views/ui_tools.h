#pragma once

#include <memory>

namespace hollin {
class Image;
class Material;
class Text;
class Transform;
}  // namespace hollin

namespace hollin::UI00 {

/// Puts images into grey or under a passing gleam, and back to the default material.
class C_UITools {
public:
    /// With `isChild`, the images of all descendants too.
    static void S_SetUIGray(Transform& transform, bool isGray, bool isChild);
    static void S_SetUIGray(Image& image, bool isGray);

    /// A text keeps its colours.
    static void S_SetUIGray(Text& /*text*/, bool /*isGray*/) {}

    static void S_SetUiLogoLight(Transform& transform, bool on);
    static void S_SetUiLogoLight(Image& image, bool on);

private:
    static const std::shared_ptr<Material>& logoLight();

    static inline std::shared_ptr<Material> _grayMat;
    static inline std::shared_ptr<Material> _logoLight;
};

}  // namespace hollin::UI00
