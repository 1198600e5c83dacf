#pragma once

#include <memory>

#include "base/callback.h"
#include "base/handle.h"
#include "base/sequences.h"
#include "base/shapes.h"

// A second way of path seeking, independent of the maps' walk data, for scripts that ask for it by name. These are
// the seams between the seeker and whatever finds its paths.

namespace hollin {

class SceneObject;
class Transform;

namespace Module::SeekPath {

enum class E_ObcType { Rectangle, Circle, CustomMesh };

class I_SeekPathMapAdapter : public AnyObject {
public:
    virtual void S_CreateGrid(std::uint8_t gridType) = 0;
    virtual void S_SetBounde(Vector3 core, Vector3 size) = 0;
};

class I_SeekPathObstacle : public AnyObject {
public:
    /// The offset and the scale are two numbers each: x and z.
    virtual std::shared_ptr<I_SeekPathObstacle> S_GetNewObj(SceneObject& object, E_ObcType type,
                                                            Array<float> centreOffset, Array<float> areaScale) = 0;
    virtual void S_SetCorePosi(Vector3 position) = 0;
};

class I_RoleSeekPathAgent : public AnyObject {
public:
    using PathCallback = Callback<void(Array<Vector3>)>;

    virtual std::shared_ptr<I_RoleSeekPathAgent> S_GetNewObj() = 0;
    virtual void S_SetRoleRoot(Transform& role) = 0;

    /// Calls the path callback before it returns, or not at all.
    virtual void S_StartSeekPath(Vector3 start, Vector3 target) = 0;
    virtual Vector3 S_GetWallReboundOffect(Vector3 start, Vector3 target, float safetyDistance, float speed) = 0;
    virtual void S_GetPathCallback(PathCallback callback) = 0;
    virtual void S_Romove() = 0;
};

/// Forwards to the installed map adapter. Without one, its operations throw a NullError.
class Path_SeekPathMapAdapter {
public:
    static inline std::shared_ptr<I_SeekPathMapAdapter> o_mapAgent;

    static void S_CreateGrid(std::uint8_t gridType);
    static void S_SetBounde(Vector3 core, Vector3 size);
    static void S_SetBounde(Bounds bounds);
};

/// Forwards to the installed obstacle factory. Without one, it logs an error and gives null.
class Path_SeekPathObstacle {
public:
    static inline std::shared_ptr<I_SeekPathObstacle> obstacleObj;

    static std::shared_ptr<I_SeekPathObstacle> S_GetNewObj(SceneObject& object, E_ObcType type,
                                                           Array<float> centreOffset, Array<float> areaScale);
};

}  // namespace Module::SeekPath
}  // namespace hollin
