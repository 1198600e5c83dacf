/*
 * Keeps the settings of each loaded player in memory, in a map by player id, and mirrors them to
 * text files. Reads and writes of a value go through S_Init, which sets up the saving hooks and
 * loads the current player's file when needed. Save writes all loaded players, not just the
 * current one. Changing the root or the game merges the files at the new place into memory first,
 * while changing the player only switches the id and lets the next access load.
 */
#include "util/player_prefs.h"

#include <utility>

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/scene/frame_loop.h"
#include "util/mono_monitor.h"

namespace hollin::KX_Util {
namespace {

std::string playerFile(const std::string& root, const std::string& gameName, const std::string& playerId) {
    const std::string& folder = root.empty() ? Application::facts().persistentDataPath : root;
    return formatText("{0}/{1}/C_PlayerPrefs/{2}.txt", folder, gameName, playerId);
}

// The empty root keeps this file in the persistent data folder even when the players' files lie
// under another root.
std::string defaultPlayerFile(const std::string& gameName) {
    return playerFile({}, gameName, "defaultPlayerId");
}

/// Player ids come from the server, and both they and the game's name become parts of a path.
void checkPathPart(const std::string& part) {
    if (!part.empty() && !isSafeName(part)) {
        throw ArgumentError(quotedExcerptOf(part) + " cannot name a settings file");
    }
}

C_M4Data readPlayerFile(const std::string& path) {
    C_M4Data data;
    if (fileExists(path)) {
        const std::string text = readTextFile(path);
        Log::info("C_PlayerPrefs读取数据___" + text);
        data.S_Read(text);
    }
    return data;
}

template <class Value>
Value valueOr(const OrderedMap<std::string, Value>& values, const std::string& key, const Value& fallback) {
    const Value* value = values.find(key);
    return value ? *value : fallback;
}

}  // namespace

C_PlayerPrefs::C_PlayerPrefs() {
    Log::info("C_PlayerPrefs____注册保存事件____");
    C_MonoMonitor::GetInstance()->d_OnApplicationPauseEvent.add([](bool paused) {
        if (paused) {
            Save();
        }
    });
    // A quit brings no pause news, and what changed since the last pause would be lost.
    FrameLoop::atShutDown(&Save);
}

C_PlayerPrefs& C_PlayerPrefs::GetInstance() {
    static C_PlayerPrefs _instance;
    return _instance;
}

std::int64_t C_PlayerPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    return valueOr(S_Init().longDic, key, defaultValue);
}

double C_PlayerPrefs::GetDouble(const std::string& key, double defaultValue) {
    return valueOr(S_Init().doubleDic, key, defaultValue);
}

std::string C_PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return valueOr(S_Init().stringDic, key, defaultValue);
}

void C_PlayerPrefs::SetLong(const std::string& key, std::int64_t value) {
    S_Init().longDic.set(key, value);
}

void C_PlayerPrefs::SetDouble(const std::string& key, double value) {
    S_Init().doubleDic.set(key, value);
}

void C_PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    S_Init().stringDic.set(key, value);
}

bool C_PlayerPrefs::HasKey(const std::string& key) {
    const C_M4Data& data = S_Init();
    return data.longDic.contains(key) || data.doubleDic.contains(key) || data.stringDic.contains(key);
}

void C_PlayerPrefs::DeleteKey(const std::string& key) {
    C_M4Data& data = S_Init();
    // The three kinds are stored apart, so one key can hold a number and a text at once and has to
    // leave all of them.
    data.longDic.remove(key);
    data.doubleDic.remove(key);
    data.stringDic.remove(key);
    Save();
}

void C_PlayerPrefs::DeleteAll() {
    // The emptied entry stays in dataDic, and so Save overwrites the player's file. Removing the
    // entry would leave the old file to be read again. Other loaded players keep their values.
    S_Init() = C_M4Data();
    Save();
}

void C_PlayerPrefs::Save() {
    for (const auto& [playerId, data] : dataDic) {
        const std::string file = playerFile(_dataPathRoot, currentGameName, playerId);
        const std::string text = data.fileText();
        Log::info("C_PlayerPrefs保存路径___" + file);
        Log::info("C_PlayerPrefs数据___" + text);
        replaceFile(file, text);
    }
    S_SetDefaultPlayerId(currentPlayerId);
}

void C_PlayerPrefs::S_SetGameName(const std::string& name) {
    if (name != currentGameName) {
        checkPathPart(name);
        moveTo(_dataPathRoot, name);
        Log::info(formatText("C_PlayerPrefs___切换游戏名称___________{0}___", name));
    }
}

void C_PlayerPrefs::S_SetPlayerId(const std::string& id) {
    if (id != currentPlayerId) {
        checkPathPart(id);
        // The former player's data stays loaded, so its unsaved changes still go out with the next
        // Save.
        currentPlayerId = id;
        pathIsUpdate = true;
        Log::info(formatText("C_PlayerPrefs___切换玩家Id___________{0}___", id));
    }
}

void C_PlayerPrefs::S_SetDataPathRoot(const std::string& root) {
    moveTo(root, currentGameName);
    o_GetDataPath();
}

void C_PlayerPrefs::S_SetDefaultPlayerId(const std::string& id) {
    replaceFile(defaultPlayerFile(currentGameName), id);
}

std::uint32_t C_PlayerPrefs::S_GetDefaultPlayerId() {
    const std::string file = defaultPlayerFile(currentGameName);
    const std::int64_t id = fileExists(file) ? tryParseInt64(readTextFile(file)).value_or(0) : 0;
    // A value that does not fit 32 unsigned bits counts as none: 5000000000 and -1 both give 0
    // rather than a wrapped id.
    return std::in_range<std::uint32_t>(id) ? static_cast<std::uint32_t>(id) : 0;
}

const std::string& C_PlayerPrefs::o_GetDataPath() {
    // The path is rebuilt, and its folder looked for, only after a change of root, game or player;
    // otherwise the cached text is returned.
    if (std::exchange(pathIsUpdate, false)) {
        path = playerFile(_dataPathRoot, currentGameName, currentPlayerId);
        if (!folderExists(folderOf(path))) {
            makeFolders(folderOf(path));
            isNewDevice = true;
        }
        Log::info(formatText("当前设备____isNewDevice={0}____{1}", isNewDevice, path));
    }
    return path;
}

C_M4Data& C_PlayerPrefs::currentData() {
    C_M4Data* loaded = dataDic.find(currentPlayerId);
    // An empty entry counts as not loaded, so a player without settings is looked up in the file
    // again on each access until something is set.
    return loaded && !loaded->empty() ? *loaded : S_ReadData();
}

C_M4Data& C_PlayerPrefs::S_Init() {
    // Called for its side effect: the hooks that save on pause and shutdown must exist before a
    // value can be changed.
    GetInstance();
    return currentData();
}

C_M4Data& C_PlayerPrefs::S_ReadData() {
    dataDic.set(currentPlayerId, readPlayerFile(o_GetDataPath()));
    return dataDic.at(currentPlayerId);
}

void C_PlayerPrefs::moveTo(const std::string& root, const std::string& gameName) {
    // The next save replaces the files at the new place, so the move happens only once all of them have been read.
    OrderedMap<std::string, C_M4Data> merged = dataDic;
    for (auto& [playerId, data] : merged) {
        // Loaded values win: with a = 5 in memory and a = 9, b = 2 in the file, the result is a =
        // 5, b = 2.
        data.addMissing(readPlayerFile(playerFile(root, gameName, playerId)));
    }
    for (auto& [playerId, data] : merged) {
        dataDic.set(playerId, std::move(data));
    }
    // An argument may be the very field assigned here; assigning a string to itself changes
    // nothing.
    _dataPathRoot = root;
    currentGameName = gameName;
    pathIsUpdate = true;
}

}  // namespace hollin::KX_Util
