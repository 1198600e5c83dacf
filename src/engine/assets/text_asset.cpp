/*
 * Decodes the stored bytes as text, dropping a leading byte order mark before invalid UTF-8 is
 * repaired.
 */
#include "engine/assets/text_asset.h"

#include "base/text.h"

namespace hollin {

std::string TextAsset::text() const {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string_view all = textOf(content_);
    return toValidUtf8(all.substr(all.starts_with(byteOrderMark) ? byteOrderMark.size() : 0));
}

}  // namespace hollin
