#pragma once

#include <string>

#include "base/errors.h"
#include "base/format.h"

// What the downloaders share in reporting to scripts that poll a status.

namespace hollin {

/// Leaves `failure` in the status when a run is cut short by an error or by the end of its host, so that the scripts do
/// not poll for ever.
class RunGuard {
public:
    RunGuard(int& status, int failure) : status_(status), failure_(failure) { status_ = 0; }
    RunGuard(const RunGuard&) = delete;

    ~RunGuard() {
        if (!finished_) {
            status_ = failure_;
        }
    }

    void finish(int status) {
        status_ = status;
        finished_ = true;
    }

private:
    int& status_;
    int failure_;
    bool finished_ = false;
};

/// The scripts' text for a failure. Reporting must not fail in turn, so the key stands in for a text that was never
/// set.
std::string failureText(const std::string& key);

/// `formatText`, but a text whose braces do not fit stays as it is.
template <class... Values>
std::string formatFailure(const std::string& text, const Values&... values) {
    try {
        return formatText(text, values...);
    } catch (const FormatError&) {
        return text;
    }
}

}  // namespace hollin
