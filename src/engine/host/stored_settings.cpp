/*
 * Keeps the settings in a process-wide map that is read from the file at first use and written
 * back by `save`. Every access goes through `store`, which first makes sure that the map belongs
 * to the current data folder. The typed getters and setters turn values into text and share `get`
 * and `set`, which handle the type letter.
 */
#include "engine/host/stored_settings.h"

#include <map>

#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/host/application.h"
#include "engine/host/log.h"

// The file has one line per setting: the key, "=", a letter for the type, and the value. Key and value are
// percent-encoded, so that any bytes survive, and a damaged line costs only its own setting.

namespace hollin {
namespace {

constexpr char intType = 'i';
constexpr char floatType = 'f';
constexpr char textType = 's';

struct Store {
    std::string path;
    // Unescaped keys, each with its type letter and value in one string: the int 12 is "i12".
    std::map<std::string, std::string> values;
    bool changed = false;
};

void load(Store& store) {
    for (const std::string& line : split(readTextFile(store.path), "\n", EmptyParts::Drop)) {
        const std::vector<std::string> parts = split(line, "=");
        // An "=" inside a key or value is escaped in the file, so a sound line splits into exactly
        // two parts.
        if (parts.size() == 2) {
            store.values[unescapeUrl(parts[0])] = unescapeUrl(parts[1]);
        } else {
            Log::warning("skipped a damaged line of " + store.path);
        }
    }
}

Store& store() {
    Store& store = processWide<Store>();
    const std::string path = joinPath(Application::facts().persistentDataPath, "settings.txt");
    // The path starts empty, so the first call loads. When the data folder changes, the whole
    // store is replaced, unsaved changes included; call `save` before that.
    if (store.path != path) {
        store = Store{path};
        if (fileExists(path)) {
            load(store);
        }
    }
    return store;
}

std::optional<std::string> get(const std::string& key, char type) {
    const auto& values = store().values;
    const auto found = values.find(key);
    // A value of another type counts as missing: "i12" read as a float gives nothing. Otherwise
    // the letter is cut off and "12" remains.
    if (found == values.end() || !found->second.starts_with(type)) {
        return std::nullopt;
    }
    return found->second.substr(1);
}

void set(const std::string& key, char type, const std::string& text) {
    store().values[key] = type + text;
    store().changed = true;
}

}  // namespace

int StoredSettings::getInt(const std::string& key, int fallback) {
    // A missing key goes on as an empty text, so one fallback serves both for it and for text that
    // is no number.
    return tryParseInt(get(key, intType).value_or("")).value_or(fallback);
}

float StoredSettings::getFloat(const std::string& key, float fallback) {
    return tryParseFloat(get(key, floatType).value_or("")).value_or(fallback);
}

std::string StoredSettings::getString(const std::string& key, const std::string& fallback) {
    return get(key, textType).value_or(fallback);
}

void StoredSettings::setInt(const std::string& key, int value) {
    set(key, intType, toText(value));
}

void StoredSettings::setFloat(const std::string& key, float value) {
    set(key, floatType, toText(value));
}

void StoredSettings::setString(const std::string& key, const std::string& value) {
    set(key, textType, value);
}

bool StoredSettings::hasKey(const std::string& key) {
    // True for a key of any type, so a getter may still give its fallback.
    return store().values.contains(key);
}

void StoredSettings::deleteKey(const std::string& key) {
    // Deleting a key that is not there causes no write. `|=` keeps the mark of earlier changes.
    store().changed |= store().values.erase(key) > 0;
}

void StoredSettings::deleteAll() {
    store().values.clear();
    store().changed = true;
}

void StoredSettings::save() {
    if (!store().changed) {
        return;
    }
    std::string text;
    // The map is sorted by key, so equal settings give an equal file.
    for (const auto& [key, value] : store().values) {
        text += concat(escapeUrl(key), "=", escapeUrl(value), "\n");
    }
    replaceFile(store().path, text);
    // Cleared only after the write: if that throws, the next `save` tries again.
    store().changed = false;
}

}  // namespace hollin
