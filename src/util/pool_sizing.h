#pragma once

#include <string>

#include "base/ordered_map.h"

namespace hollin::KX_Util::ObjectPool {

/// How many objects of each kind a scene needed, in one file per scene under the persistent data folder.
class C_OptimumObjNumberData {
public:
    struct C_Data {
        std::string o_name;
        int o_initNumber = 3;   ///< How many to make in the first batch.
        int o_maxNumber = 200;  ///< The idle limit.
    };

    class C_SceneData {
    public:
        C_SceneData(std::string o_name, const C_OptimumObjNumberData& _parent)
            : o_name(std::move(o_name)), _parent(&_parent) {}

        /// Makes the folder when it is missing.
        std::string S_GetFullPath() const;

        /// Reads the file, if there is one. A bad line throws, and the entries before it stay.
        void S_Load();
        void S_Save() const;

        /// Adds the entry when it is missing.
        C_Data& entry(const std::string& name);

        /// Highest first; equal ones keep their order.
        void sortByInitNumber();

        std::string o_name;
        OrderedMap<std::string, C_Data> o_dataDic;

    private:
        const C_OptimumObjNumberData* _parent;
    };

    explicit C_OptimumObjNumberData(std::string o_name) : o_name(std::move(o_name)) {}
    C_OptimumObjNumberData(const C_OptimumObjNumberData&) = delete;
    C_OptimumObjNumberData& operator=(const C_OptimumObjNumberData&) = delete;

    /// A scene's file is read only the first time.
    C_SceneData& S_SetCurrentScene(const std::string& sceneName);

    std::string o_name;  ///< The name of the folder.
    OrderedMap<std::string, C_SceneData> o_dataDic;
    C_SceneData* o_currentScene = nullptr;
};

}  // namespace hollin::KX_Util::ObjectPool
