#pragma once

#include "diagnostics/errors/error_data.h"
#include "engine/scene/component.h"

namespace hollin {

/// Goes through the queue once, soon after the start, and deletes each report that arrived. The others, and all that
/// are queued later, wait for the next start.
class ErrorUploader final : public Component {
public:
    static constexpr int MaxUrlLength = 8000;
    static constexpr int RealtimeTimeout = 8;

    static Routine ProcessQueue();
    static Routine SendGet(ErrorData data, Callback<void(bool isDelivered)> onResult);

    /// The report as a query, which travels as one value of the client-log request and so is escaped twice. One that
    /// would be too long is cut down to what matters most.
    static std::string BuildUrl(const ErrorData& data);
    static std::string Escape(std::string_view text);

private:
    void onStart() override { startRoutine(ProcessQueue()); }
};

}  // namespace hollin
