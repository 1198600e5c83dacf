#pragma once

#include <cstdint>
#include <string>

#include "util/m4_data.h"

namespace hollin::KX_Util {

/// Typed settings in one text file per game and player. Changes live in memory until `Save`, a delete, or a pause of
/// the application. File errors reach the caller.
class C_PlayerPrefs {
public:
    /// The first call subscribes to the frame hub's pause event.
    static C_PlayerPrefs& GetInstance();

    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    static void SetLong(const std::string& key, std::int64_t value);
    static void SetDouble(const std::string& key, double value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file of every loaded player, and makes the current one the default player.
    static void Save();

    /// The loaded players move along to another game name or root, and take in what their files there hold besides.
    /// A name or an id that would lead out of the store's folder is an ArgumentError.
    static void S_SetGameName(const std::string& name);
    static void S_SetPlayerId(const std::string& id);

    /// An empty root is the persistent data folder.
    static void S_SetDataPathRoot(const std::string& root);

    static void S_SetDefaultPlayerId(const std::string& id);

    /// 0 when there is none, or it is not a number.
    static std::uint32_t S_GetDefaultPlayerId();

    /// The current player's file. Its folder is made when it is missing.
    static const std::string& o_GetDataPath();
    static C_M4Data& currentData();

    /// True once the store had to make its folder.
    static inline bool isNewDevice = false;

private:
    C_PlayerPrefs();

    static C_M4Data& S_Init();
    static C_M4Data& S_ReadData();
    static void moveTo(const std::string& root, const std::string& gameName);

    static inline std::string _dataPathRoot;
    static inline std::string currentGameName = "G01";
    static inline std::string currentPlayerId = "1000";
    static inline std::string path;
    static inline bool pathIsUpdate = true;
    static inline OrderedMap<std::string, C_M4Data> dataDic;
};

}  // namespace hollin::KX_Util
