/*
 * Converts a report to JSON and back for the queue, with a single list of fields that serves both
 * directions.
 */
#include "diagnostics/errors/error_data.h"

#include <nlohmann/json.hpp>

namespace hollin {
namespace {

using Json = nlohmann::ordered_json;

// Takes a const report for writing and a mutable one for reading. A field added to the struct
// needs a line here, or it is neither written nor read back.
void forEachField(auto& data, const auto& visit) {
    visit("id", data.id);
    visit("fingerprint", data.fingerprint);
    visit("type", data.type);
    visit("message", data.message);
    visit("stackTrace", data.stackTrace);
    visit("timestamp", data.timestamp);
    visit("appVersion", data.appVersion);
    visit("sceneName", data.sceneName);
    visit("deviceTier", data.deviceTier);
    visit("deviceType", data.deviceType);
    visit("platform", data.platform);
    visit("deviceModel", data.deviceModel);
    visit("osVersion", data.osVersion);
    visit("sessionId", data.sessionId);
    visit("detail", data.detail);
}

}  // namespace

std::string ErrorData::toJson() const {
    Json json;
    forEachField(*this, [&](const char* key, const auto& field) { json[key] = field; });
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::optional<ErrorData> ErrorData::fromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    ErrorData data;
    forEachField(data, [&]<class Field>(const char* key, Field& field) {
        const auto value = json.find(key);
        // The type is tested first because get_to throws on a mismatch. For the timestamp 5 is
        // taken, while "5" and 1.5 leave it at 0.
        if (value != json.end() && (std::is_integral_v<Field> ? value->is_number_integer() : value->is_string())) {
            value->get_to(field);
        }
    });
    return data;
}

}  // namespace hollin
