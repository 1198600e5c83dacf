#pragma once

#include <string>
#include <vector>

#include "resources/fetch.h"

namespace hollin {

/// A GET of one URL, or of a list of URLs until one answers, and its outcome.
///
///     TWebRequest result;
///     co_await TWebRequest::GetBytesAsync(url, false, result);
///
/// `refreshGet` adds a random parameter, so that no cache on the way answers. In the list forms `retryCount` is the
/// index of the first URL to try; one outside the list is an IndexError.
struct TWebRequest {
    static Routine GetBytesAsync(std::string url, bool refreshGet, TWebRequest& result);
    static Routine GetBytesAsync(std::vector<std::string> urls, int retryCount, bool refreshGet, TWebRequest& result,
                                 BodyCheck check = nullptr);
    static Routine GetTextAsync(std::string url, bool refreshGet, TWebRequest& result);
    static Routine GetTextAsync(std::vector<std::string> urls, int retryCount, bool refreshGet, TWebRequest& result);

    static inline int currentId = 0;

    int id = 0;  ///< Every attempt takes the next number.
    bool successful = false;
    std::string error;
    bool isDone = false;  ///< Set only by a failure.
    std::string text;
    Bytes data;
};

}  // namespace hollin
