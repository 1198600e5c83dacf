#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace hollin {

enum class TextEncoding {
    Utf8WithMark,
    Utf8,
    Utf16,  ///< Low byte first, behind a byte-order mark.
};

/// The file facade of the cache. A missing file or folder is tolerated where a comment says so; every other failure is
/// an IoError. Files are replaced whole or not at all, and a write makes no folders.
class ToolUtils {
public:
    static bool Exists(const std::string& path);
    static bool ExistsDir(const std::string& path);
    static void CreateDirectory(const std::string& path);

    /// Always UTF-8, without a leading byte-order mark; "" for a missing file.
    static std::string ReadAllText(const std::string& path, TextEncoding ignored = {});

    /// Both give null for a missing file.
    static Bytes ReadAllBytes(const std::string& path, int ignoredPosition = 0, int ignoredLength = 0);
    static Array<std::string> ReadAllLines(const std::string& path, TextEncoding encoding = TextEncoding::Utf8);

    static void WriteAllText(const std::string& path, std::string_view text,
                             TextEncoding encoding = TextEncoding::Utf8WithMark);
    static void WriteAllBytes(const std::string& path, ByteView bytes);

    /// These do nothing when their first argument is missing. `Move` never replaces a file.
    static void Copy(const std::string& source, const std::string& destination, bool overwrite = false);
    static void Move(const std::string& source, const std::string& destination);
    static void Delete(const std::string& path);
    static void DeleteDir(const std::string& path, bool ignoredRecursive = true);

    static std::string GetDirectoryName(const std::string& path);

    /// The writable cache root.
    static std::string GetWXSavePath(bool ignored = false);

    // The switches and hooks of the mini-game platform, which this client does not run on.
    static inline std::string wxIP;
    static inline bool isWXInitSuccess = false;
    static bool IsWXiOSPlat() { return false; }
    static bool IsWXUserPath(const std::string&) { return false; }
    static void InitWXSetting() {}
    static void SetWXIP() {}
    static void SetKeepScreenOn() {}
    static void SetLiuHaiState() {}
};

}  // namespace hollin
