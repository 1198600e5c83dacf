#pragma once

#include <span>

#include "base/ordered_map.h"
#include "base/sequences.h"
#include "engine/host/log.h"
#include "util/pool_sizing.h"
#include "util/pool_support.h"

namespace hollin::CS_Util {

/// Keeps idle objects by key. The owner's three callbacks make, retire and destroy them; showing an object that is
/// handed out is the owner's work too. Misuse is logged and changes nothing.
template <class TCategory, class TObj>
class C_ObjectPool0 {
public:
    using Reference = pooling::Reference<TObj>;

    virtual ~C_ObjectPool0() = default;

    /// The oldest idle object of the key; when there is none, a batch is made first.
    Reference S_GetObj(const TCategory& onlyId, int batchCreateNumber = 5) {
        if (!isSet(d_ObjCreateEvent, "错误_对象池创建事件不能为null ")) {
            return nullptr;
        }
        pooling::requireKey(onlyId);
        const List<Reference> idle = deathDic[onlyId];
        if (idle.empty() && !makeBatch(onlyId, pooling::positiveCount(batchCreateNumber), idle)) {
            return nullptr;
        }
        const Reference object = idle[0];
        idle.removeAt(0);
        useDic[onlyId].add(object);
        int& peak = useMaxNumberDic[onlyId];
        peak = std::max(peak, useDic[onlyId].size());
        return object;
    }

    /// Takes an object back. It is destroyed when the key's idle list is full.
    void S_SetToDeathList(const TCategory& onlyId, Reference obj) {
        if (!canTakeBack(onlyId, obj)) {
            return;
        }
        if (deathDic[onlyId].contains(obj)) {
            const TObj& object = *obj;
            pooling::logSecondReturn(typeid(object), logTextOf(onlyId), &object);
            return;
        }
        d_ObjDeathEvent(onlyId, obj);
        useDic[onlyId].remove(obj);
        deathNumberLimitDic.tryAdd(onlyId, defDeathMaxNumber);
        if (deathDic[onlyId].size() < deathNumberLimitDic.at(onlyId)) {
            deathDic[onlyId].add(obj);
        } else {
            d_ObjDestroyEvent(onlyId, obj);
        }
    }

    /// Sets the key's idle limit, and destroys the youngest objects beyond it.
    void S_SetDeathMaxNumber(const TCategory& onlyId, int maxNumber) {
        const int limit = pooling::positiveCount(maxNumber);
        const List<Reference> idle = deathDic.contains(onlyId) ? deathDic.at(onlyId) : List<Reference>();
        if (idle.size() > limit && !canDestroy()) {
            return;
        }
        deathNumberLimitDic.set(onlyId, limit);
        destroyBeyond(limit, onlyId, idle);
    }

    /// Destroys the idle objects of these keys, and forgets the objects in use of all keys.
    virtual void Clear(std::span<const TCategory> onlyIds) {
        useDic.clear();
        for (const TCategory& onlyId : onlyIds) {
            if (const List<Reference>* idle = deathDic.find(onlyId)) {
                destroyBeyond(0, onlyId, *idle);
                deathDic.remove(onlyId);
            }
        }
    }

    /// Forgets every object without destroying any. Limits and peaks stay.
    virtual void Clear() {
        useDic.clear();
        deathDic.clear();
    }

    void Update() {}

    Callback<Reference(const TCategory&)> d_ObjCreateEvent;
    Callback<void(const TCategory&, Reference)> d_ObjDeathEvent;
    Callback<void(const TCategory&, Reference)> d_ObjDestroyEvent;

    /// The idle limit that a key gets on its first return.
    int defDeathMaxNumber = 200;

    OrderedMap<TCategory, List<Reference>> deathDic;  ///< Idle objects, oldest first.
    OrderedMap<TCategory, List<Reference>> useDic;
    OrderedMap<TCategory, int> deathNumberLimitDic;
    OrderedMap<TCategory, int> useMaxNumberDic;  ///< The most objects that were in use at once.

private:
    static bool isSet(const auto& callback, const char* complaint) {
        if (!callback) {
            Log::error(complaint + pooling::fullNameOf(typeid(TObj)));
        }
        return static_cast<bool>(callback);
    }

    bool canDestroy() const { return isSet(d_ObjDestroyEvent, "错误_对象池销毁事件__d_ObjDestroyEvent不能为null "); }

    bool canTakeBack(const TCategory& onlyId, const Reference& object) const {
        return pooling::checkReturnedKey(onlyId) &&
               pooling::check(static_cast<bool>(object), "错误_对象池死亡事件___value不能为null ") &&
               isSet(d_ObjCreateEvent, "错误_对象池死亡事件__d_ObjCreateEvent不能为null ") && canDestroy() &&
               isSet(d_ObjDeathEvent, "错误_对象池死亡事件__d_ObjDeathEvent不能为null ");
    }

    bool makeBatch(const TCategory& onlyId, int count, const List<Reference>& idle) const {
        for (int i = 0; i < count; ++i) {
            const Reference object = d_ObjCreateEvent(onlyId);
            if (!object) {
                Log::error(formatText("对象池创建物体==null {0}", logTextOf(onlyId)));
                return false;
            }
            idle.add(object);
        }
        return true;
    }

    /// Each object leaves the list before its callback runs, which may use the pool again.
    void destroyBeyond(int kept, const TCategory& onlyId, List<Reference> idle) const {
        for (int surplus = idle.size() - kept; surplus > 0 && idle.size() > kept; --surplus) {
            const Reference object = idle[kept];
            idle.removeAt(kept);
            d_ObjDestroyEvent(onlyId, object);
        }
    }
};

}  // namespace hollin::CS_Util

namespace hollin::KX_Util {

/// A pool with a root object in the scene, which records each scene's peaks as sizes for a later run.
template <class TCategory, class TObj>
class C_ObjectPool : public CS_Util::C_ObjectPool0<TCategory, TObj> {
    using Base = CS_Util::C_ObjectPool0<TCategory, TObj>;

public:
    using Base::Clear;

    Transform& ObjectPoolFather() {
        if (o_name.empty()) {
            o_name = pooling::rootNameOf<TObj>();
        }
        return objectPoolFather.get(o_name);
    }

    /// Saves the peaks of the scene that ends, and selects the sizes of `sceneName`.
    void SetScene(const std::string& sceneName) {
        ObjectPool::C_OptimumObjNumberData::C_SceneData* ending = o_optimumObjNumber.o_currentScene;
        if (ending && ending->o_name != sceneName) {
            for (const auto& [onlyId, peak] : this->useMaxNumberDic) {
                ending->entry(logTextOf(onlyId)).o_initNumber = peak;
            }
            this->useMaxNumberDic.clear();
            ending->sortByInitNumber();
            ending->S_Save();
        }
        o_optimumObjNumber.S_SetCurrentScene(sceneName);
    }

    /// Destroys the root object too.
    void Clear() override {
        Base::Clear();
        objectPoolFather.destroy();
    }

    std::string o_name;
    ObjectPool::C_OptimumObjNumberData o_optimumObjNumber{"OptimumObjNumberDat"};

private:
    pooling::Root objectPoolFather;
};

}  // namespace hollin::KX_Util
