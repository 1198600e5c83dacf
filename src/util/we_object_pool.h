#pragma once

#include <concepts>

#include "base/ordered_map.h"
#include "base/sequences.h"
#include "util/pool_support.h"

namespace hollin::CS_Util {

/// An object that a self-creating pool can make.
template <class idT>
class I_WeObjectPool {
public:
    virtual ~I_WeObjectPool() = default;

    /// Called once, when the object is made.
    virtual void S_Init(const idT& onlyId) = 0;
};

/// Keeps idle objects by key, without a limit, and makes them itself.
template <class TCategory, std::derived_from<I_WeObjectPool<TCategory>> TValue>
class C_WeObjectPool0 {
public:
    using Reference = std::shared_ptr<TValue>;

    virtual ~C_WeObjectPool0() = default;

    /// The oldest idle object of the key; when there is none, a batch is made first. When that object is not a
    /// `class2T`, the result is absent and nothing changes.
    template <std::derived_from<TValue> class2T = TValue>
    std::shared_ptr<class2T> S_GetObj(const TCategory& onlyId, int batchCreateNumber = 5) {
        pooling::requireKey(onlyId);
        const List<Reference> idle = deathDic[onlyId];
        const int batchSize = idle.empty() ? pooling::positiveCount(batchCreateNumber) : 0;
        for (int i = 0; i < batchSize; ++i) {
            const Reference made = std::make_shared<class2T>();
            made->S_Init(onlyId);
            idle.add(made);
        }
        const std::shared_ptr<class2T> object = std::dynamic_pointer_cast<class2T>(idle[0]);
        if (object) {
            idle.removeAt(0);
            useDic[onlyId].add(object);
        }
        return object;
    }

    /// Takes an object back. Misuse is logged and changes nothing.
    void S_SetToDeathList(const TCategory& onlyId, Reference obj) {
        if (!pooling::checkReturnedKey(onlyId) ||
            !pooling::check(obj != nullptr, "错误_对象池死亡事件___obj不能为null ")) {
            return;
        }
        if (deathDic[onlyId].contains(obj)) {
            const TValue& object = *obj;
            pooling::logSecondReturn(typeid(object), logTextOf(onlyId), &object);
            return;
        }
        useDic[onlyId].remove(obj);
        deathDic[onlyId].add(obj);
    }

    virtual void Clear() {
        useDic.clear();
        deathDic.clear();
    }

    OrderedMap<TCategory, List<Reference>> deathDic;  ///< Idle objects, oldest first.
    OrderedMap<TCategory, List<Reference>> useDic;
};

}  // namespace hollin::CS_Util

namespace hollin::KX_Util {

/// A self-creating pool with a root object in the scene.
template <class TCategory, std::default_initializable TValue>
class C_WeObjectPool : public CS_Util::C_WeObjectPool0<TCategory, TValue> {
public:
    Transform& ObjectPoolFather() { return objectPoolFather.get(pooling::rootNameOf<TValue>()); }

    /// Destroys the root object too.
    void Clear() override {
        CS_Util::C_WeObjectPool0<TCategory, TValue>::Clear();
        objectPoolFather.destroy();
    }

private:
    pooling::Root objectPoolFather;
};

}  // namespace hollin::KX_Util
