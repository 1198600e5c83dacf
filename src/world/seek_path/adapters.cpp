/*
 * Passes calls on to whichever map adapter and obstacle factory are installed in the two static
 * slots, so that callers need not know the implementation behind them.
 */
#include "world/seek_path/adapters.h"

#include "base/format.h"
#include "engine/host/log.h"

namespace hollin::Module::SeekPath {

void Path_SeekPathMapAdapter::S_CreateGrid(std::uint8_t gridType) {
    required(o_mapAgent, "the map adapter").S_CreateGrid(gridType);
}

void Path_SeekPathMapAdapter::S_SetBounde(Vector3 core, Vector3 size) {
    required(o_mapAgent, "the map adapter").S_SetBounde(core, size);
}

// Logs first and then goes through the two-vector overload, so the log line appears even when no
// adapter is installed and the call throws.
void Path_SeekPathMapAdapter::S_SetBounde(Bounds bounds) {
    Log::error(formatText("寻路.地形数据...生成......{0}.........{1}", bounds.center, bounds.size()));
    S_SetBounde(bounds.center, bounds.size());
}

std::shared_ptr<I_SeekPathObstacle> Path_SeekPathObstacle::S_GetNewObj(SceneObject& object, E_ObcType type,
                                                                       Array<float> centreOffset,
                                                                       Array<float> areaScale) {
    if (!obstacleObj) {
        Log::error("寻路障碍物无法创建........obstacleObj==null..");
        return nullptr;
    }
    return obstacleObj->S_GetNewObj(object, type, std::move(centreOffset), std::move(areaScale));
}

}  // namespace hollin::Module::SeekPath
