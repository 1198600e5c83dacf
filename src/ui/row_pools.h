#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/scene_object.h"

namespace hollin::RowPools {

/// How a pool grows: by one object, or by as many as it has, idle or in use.
enum class PoolInflationType { INCREMENT, DOUBLE };

/// Marks an object with the pool that it goes back to.
class PoolObject final : public Component {
public:
    std::string poolName;
    bool isPooled = false;
};

/// The idle copies of one template. It never hands out the last, since that is what further ones are copied from.
class Pool {
public:
    static constexpr int largestSize = 10'000;

    /// Starts with `size` + 1 objects, and at least two. Throws an ArgumentError above `largestSize`.
    Pool(std::string name, SceneObject& original, SceneObject& parent, int size, PoolInflationType growth,
         bool prepareTextures);

    Handle<SceneObject> RootObj() const { return rootObj; }

    /// The object still lies under the pool's root, and the caller places it.
    Handle<SceneObject> take(bool autoActive);
    void giveBack(PoolObject& object);

private:
    void store(const Handle<PoolObject>& object);
    void grow(int count);

    std::vector<Handle<PoolObject>> availableObjStack;
    Handle<SceneObject> rootObj;
    PoolInflationType inflationType;
    std::string poolName;
    int objectsInUse = 0;
};

/// The pools of list rows, by the names of their templates. They end with the scene.
class ResourceManager2 final : public Component {
public:
    static Handle<ResourceManager2> Instance();

    /// Both leave an existing pool as it is. The second loads the template of that name.
    void InitPool(Handle<SceneObject> original, int size, PoolInflationType type);
    void InitPool(const std::string& poolName, int size, PoolInflationType type);

    /// With a positive `autoCreate`, a missing pool is first made at that size.
    Handle<SceneObject> GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate);
    void ReturnObjectToPool(SceneObject& object);
    void ReturnTransformToPool(Handle<Transform> transform);

    /// Objects that are in use survive their pool.
    bool Destroy(const std::string& poolName);
    void DestroyPool(const std::string& poolName);
    void DestroyAllPool();

private:
    std::shared_ptr<Pool> find(const std::string& poolName) const;
    void addPool(const std::string& poolName, Handle<SceneObject> original, int size, PoolInflationType type,
                 bool prepareTextures);

    static inline Handle<ResourceManager2> mInstance;

    OrderedMap<std::string, std::shared_ptr<Pool>> poolDict;
};

}  // namespace hollin::RowPools
