/*
 * Builds the basic shapes from grids of points and keeps one shared mesh for each type in the
 * process. A table ties each type to its name and its build function; `primitiveMesh` runs that
 * function on first use and fills a mesh from the result. `createPrimitive` puts the shared mesh
 * on a new object together with a renderer and a collider.
 */
#include "engine/render/primitives.h"

#include <map>

#include "base/process_wide.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

/// Gathers surfaces that are seen from the front when u runs to the right and v upwards.
class SurfaceBuilder {
public:
    void addGrid(int columns, int rows, const auto& pointAt) {
        // Indices count from here, so several grids can go into one mesh.
        const int first = static_cast<int>(positions_.size());
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vector2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
                const SurfacePoint point = pointAt(uv);
                positions_.push_back(point.position);
                normals_.push_back(point.normal);
                uv_.push_back(uv);
                // The last row and column close the grid and start no cell of their own. For a 1x1
                // grid added after four vertices, low is 4 and high is 6, which gives the
                // triangles 4, 6, 7 and 4, 7, 5.
                if (row < rows && column < columns) {
                    const int low = first + row * (columns + 1) + column;
                    const int high = low + columns + 1;
                    triangles_.insert(triangles_.end(), {low, high, high + 1, low, high + 1, low + 1});
                }
            }
        }
    }

    void addSquare(Vector3 center, Vector3 right, Vector3 up) {
        addGrid(1, 1, [&](Vector2 uv) {
            // The order of the cross product makes the normal point to the side from which the
            // triangles run clockwise: right (1, 0, 0) and up (0, 1, 0) give (0, 0, -1).
            return SurfacePoint{center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normalized(cross(up, right))};
        });
    }

    void fill(Mesh& mesh) const {
        // The positions must come first, because the other setters check their lengths and indices
        // against the vertex count.
        mesh.setVertices(positions_);
        mesh.setUv(uv_);
        mesh.setNormals(normals_);
        mesh.setTriangles(triangles_);
    }

private:
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};

void buildSphere(SurfaceBuilder& builder) {
    // The first and last columns lie on the same line but carry u = 0 and u = 1, so the texture
    // does not run backwards across the seam. That makes 25 * 17 = 425 vertices.
    builder.addGrid(24, 16, [](Vector2 uv) {
        const float longitude = uv.x * 2 * pi;
        const float fromBottom = uv.y * pi;
        const float ring = std::sin(fromBottom);
        const Vector3 normal{ring * std::cos(longitude), -std::cos(fromBottom), ring * std::sin(longitude)};
        // Halving the unit normal gives a radius of 0.5, so the sphere is as wide as the cube.
        return SurfacePoint{normal / 2, normal};
    });
}

void buildCube(SurfaceBuilder& builder) {
    for (const float side : {1.0f, -1.0f}) {
        for (const Vector3 normal : {Vector3::right() * side, Vector3::up() * side, Vector3::forward() * side}) {
            // The top and bottom need another up, since the cross product below is zero for
            // parallel vectors. Each side has four vertices of its own, so the edges stay sharp.
            const Vector3 up = normal.y == 0 ? Vector3::up() : Vector3::forward();
            builder.addSquare(normal / 2, cross(normal, up), up);
        }
    }
}

void buildPlane(SurfaceBuilder& builder) {
    // Both directions are negative, which still gives a normal of (0, 1, 0) but puts the texture's
    // origin at (5, 0, 5).
    builder.addSquare({}, {-10, 0, 0}, {0, 0, -10});
}

void buildQuad(SurfaceBuilder& builder) {
    builder.addSquare({}, Vector3::right(), Vector3::up());
}

struct Shape {
    PrimitiveType type;
    std::string_view name;
    void (*build)(SurfaceBuilder&);
};

// A type without a row here is refused by `shapeOf`. The name serves the mesh, the new object and
// the lookup in `primitiveMeshNamed`.
constexpr Shape shapes[] = {
    {PrimitiveType::Sphere, "Sphere", buildSphere},
    {PrimitiveType::Cube, "Cube", buildCube},
    {PrimitiveType::Plane, "Plane", buildPlane},
    {PrimitiveType::Quad, "Quad", buildQuad},
};

struct SharedMeshes : std::map<PrimitiveType, std::shared_ptr<Mesh>> {};

const Shape& shapeOf(PrimitiveType type) {
    const Shape* shape = std::ranges::find(shapes, type, &Shape::type);
    if (shape == std::end(shapes)) {
        throw ArgumentError("there is no such primitive");
    }
    return *shape;
}

}  // namespace

std::shared_ptr<Mesh> primitiveMesh(PrimitiveType type) {
    const Shape& shape = shapeOf(type);
    std::shared_ptr<Mesh>& mesh = processWide<SharedMeshes>()[type];
    // Also builds the mesh again when the stored one is no longer present. All users get the same
    // mesh, so a change to it shows in each of them; `MeshFilter::mesh` makes a copy to edit.
    if (!isPresent(mesh)) {
        SurfaceBuilder builder;
        shape.build(builder);
        mesh = std::make_shared<Mesh>();
        mesh->setName(std::string(shape.name));
        builder.fill(*mesh);
    }
    return mesh;
}

std::shared_ptr<Mesh> primitiveMeshNamed(std::string_view name) {
    const Shape* shape = std::ranges::find(shapes, name, &Shape::name);
    // An unknown name gives null, whereas an unknown type throws.
    return shape == std::end(shapes) ? nullptr : primitiveMesh(shape->type);
}

Handle<SceneObject> createPrimitive(PrimitiveType type) {
    // `shapeOf` runs before the object is created, so an unknown type leaves no half-built object
    // behind.
    const Handle<SceneObject> object = SceneObject::create(std::string(shapeOf(type).name));
    object->addComponent<MeshFilter>()->setSharedMesh(primitiveMesh(type));
    object->addComponent<MeshRenderer>()->setSharedMaterial(Material::meshDefault());
    if (type == PrimitiveType::Cube) {
        object->addComponent<BoxCollider>();
    } else if (type == PrimitiveType::Sphere) {
        object->addComponent<SphereCollider>();
    } else {
        // The plane and the quad collide by their mesh, which the filter already holds at this
        // point.
        object->addComponent<MeshCollider>();
    }
    return object;
}

}  // namespace hollin
