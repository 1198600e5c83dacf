/*
 * Keeps spare copies of list-row templates so that rows can be reused. ResourceManager2 finds or
 * makes a Pool by name, and the Pool hands objects out and takes them back; the PoolObject on each
 * copy carries the pool's name, which is how a returned object finds its way home. Idle objects
 * sit inactive under the pool's root on a stack, the last one returned going out first. That stack
 * has to hold at least one object whenever grow runs, since new copies are made from its top.
 */
#include "ui/row_pools.h"

#include <algorithm>

#include "base/text.h"
#include "engine/host/log.h"
#include "engine/scene/clone.h"
#include "resources/resource_manager.h"

namespace hollin::RowPools {

Pool::Pool(std::string name, SceneObject& original, SceneObject& parent, int size, PoolInflationType growth,
           bool prepareTextures)
    : inflationType(growth), poolName(std::move(name)) {
    if (size > largestSize) {
        throw ArgumentError(concat("a pool cannot start with ", size, " objects"));
    }
    const Handle<SceneObject> first = instantiate(original);
    if (prepareTextures) {
        ResourceManager::initTexture(*first);
    }
    rootObj = parent.createChild(poolName + "Pool");
    // Order matters from here: store needs rootObj, and grow never writes poolName, so the first
    // object must carry it before it is copied. A size of 5 gives 6 objects; 0 or less gives 2.
    const Handle<PoolObject> marker = first->getOrAddComponent<PoolObject>();
    marker->poolName = poolName;
    store(marker);
    grow(std::max(size, 1));
}

Handle<SceneObject> Pool::take(bool autoActive) {
    std::erase(availableObjStack, nullptr);
    // With one object left, the pool grows before it hands any out. Under DOUBLE with 3 in use, 1
    // + 3 copies join the last one, making 5 idle, and 4 remain after this take.
    if (availableObjStack.size() == 1) {
        grow(inflationType == PoolInflationType::DOUBLE ? 1 + std::max(objectsInUse, 0) : 1);
    }
    if (availableObjStack.empty()) {
        return nullptr;
    }
    const Handle<PoolObject> top = availableObjStack.back();
    availableObjStack.pop_back();
    ++objectsInUse;
    top->isPooled = false;
    const Handle<SceneObject> object = &top->sceneObject();
    if (autoActive) {
        object->setActive(true);
    }
    return object;
}

void Pool::giveBack(PoolObject& object) {
    if (object.poolName != poolName) {
        Log::error(formatText("Trying to add object to incorrect pool {0} {1}", excerptOf(object.poolName),
                              excerptOf(poolName)));
        return;
    }
    --objectsInUse;
    // An object that is already idle is not pushed again; otherwise two callers could be given the
    // same one.
    if (!object.isPooled) {
        store(&object);
    }
}

void Pool::store(const Handle<PoolObject>& object) {
    object->isPooled = true;
    object->sceneObject().setActive(false);
    object->setName(poolName);
    object->transform().setParent(&rootObj->transform(), Keep::LocalPlacement);
    availableObjStack.push_back(object);
}

void Pool::grow(int count) {
    // A copy of the handle, not a reference: store pushes onto this same vector, which may move
    // its elements.
    const Handle<PoolObject> model = availableObjStack.back();
    for (int i = 0; i < count; ++i) {
        store(instantiate(model->sceneObject())->getComponent<PoolObject>());
    }
}

Handle<ResourceManager2> ResourceManager2::Instance() {
    if (!mInstance) {
        constexpr float outOfSight = 9'999'999;
        mInstance = SceneObject::create("ResourceManager")->addComponent<ResourceManager2>();
        mInstance->transform().setLocalPosition(Vector3::one() * outOfSight);
    }
    return mInstance;
}

void ResourceManager2::InitPool(Handle<SceneObject> original, int size, PoolInflationType type) {
    const std::string poolName = original ? original->name() : "";
    if (!original || !find(poolName)) {
        addPool(poolName, original, size, type, false);
    }
}

void ResourceManager2::InitPool(const std::string& poolName, int size, PoolInflationType type) {
    if (!find(poolName)) {
        // The cast yields null when the loaded asset is not a scene object, and addPool then logs
        // the name.
        addPool(poolName, dynamic_cast<SceneObject*>(ResourceManager::Load(poolName, true).get()), size, type, true);
    }
}

Handle<SceneObject> ResourceManager2::GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate) {
    if (autoCreate > 0) {
        InitPool(poolName, autoCreate, PoolInflationType::INCREMENT);
    }
    const std::shared_ptr<Pool> pool = find(poolName);
    return pool ? pool->take(autoActive) : nullptr;
}

void ResourceManager2::ReturnObjectToPool(SceneObject& object) {
    // An object without a marker, or with a pool name that poolDict does not hold, is left as it
    // is.
    const Handle<PoolObject> marker = object.getComponent<PoolObject>();
    if (const std::shared_ptr<Pool> pool = marker ? find(marker->poolName) : nullptr) {
        pool->giveBack(*marker);
    }
}

void ResourceManager2::ReturnTransformToPool(Handle<Transform> transform) {
    if (transform) {
        ReturnObjectToPool(transform->sceneObject());
    }
}

bool ResourceManager2::Destroy(const std::string& poolName) {
    if (const std::shared_ptr<Pool> pool = find(poolName)) {
        destroy(pool->RootObj());
    }
    return poolDict.remove(poolName);
}

void ResourceManager2::DestroyPool(const std::string& poolName) {
    if (poolName.empty()) {
        Log::error("poolName is null");
    } else {
        Destroy(poolName);
    }
}

void ResourceManager2::DestroyAllPool() {
    for (const std::string& poolName : poolDict.keys()) {
        Destroy(poolName);
    }
}

std::shared_ptr<Pool> ResourceManager2::find(const std::string& poolName) const {
    const std::shared_ptr<Pool>* pool = poolDict.find(poolName);
    return pool ? *pool : nullptr;
}

void ResourceManager2::addPool(const std::string& poolName, Handle<SceneObject> original, int size,
                               PoolInflationType type, bool prepareTextures) {
    if (!original) {
        Log::error("[ResourceManager] Invalide prefab name for pooling :" + excerptOf(poolName));
        return;
    }
    // The Pool is built before set runs, so a size above 10,000 throws and leaves no entry behind.
    poolDict.set(poolName, std::make_shared<Pool>(poolName, *original, sceneObject(), size, type, prepareTextures));
}

}  // namespace hollin::RowPools
