#pragma once

#include <string_view>

#include "engine/web/web_request.h"

// "file://path" and "jar:file://package!/entry"; without "!/" the second form names a plain file too.

namespace hollin {

bool isLocalUrl(std::string_view url);

/// The bytes that a local URL names; null when there is no such file or entry. Damage is an IoError.
Bytes readLocalUrl(std::string_view url);

WebReply answerLocalUrl(const WebOptions& options);

}  // namespace hollin
