#pragma once

#include <memory>
#include <string_view>

#include "base/handle.h"

namespace hollin {

class Mesh;
class SceneObject;

/// The sphere and the cube are one unit across. The plane is 10 by 10 and faces up, with the texture coordinate (0, 0)
/// at its corner (5, 0, 5). The quad is 1 by 1 and faces towards -z.
enum class PrimitiveType { Sphere = 0, Cube = 3, Plane = 4, Quad = 5 };

/// The mesh that all such primitives share.
std::shared_ptr<Mesh> primitiveMesh(PrimitiveType type);

/// By the enumerator's name; absent for any other.
std::shared_ptr<Mesh> primitiveMeshNamed(std::string_view name);

/// A new root object with the mesh, a renderer with the default material, and a collider that fits.
Handle<SceneObject> createPrimitive(PrimitiveType type);

}  // namespace hollin
