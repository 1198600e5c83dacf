#include "engine/web/local_urls.h"

#include <utility>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/assets/zip_archive.h"
#include "engine/web/body_window.h"

namespace hollin {
namespace {

Bytes readPath(const std::string& path, bool mayLieInPackage) {
    const std::size_t entryAt = mayLieInPackage ? path.find("!/") : std::string::npos;
    const std::string file = path.substr(0, entryAt);
    if (!fileExists(file)) {
        return nullptr;
    }
    if (entryAt == std::string::npos) {
        return readFile(file);
    }
    // Unlike a file system, an archive does not forgive a doubled "/".
    return ZipArchive(file).read(join(split(path.substr(entryAt + 2), "/", EmptyParts::Drop), "/"));
}

}  // namespace

bool isLocalUrl(std::string_view url) {
    return url.starts_with("file://") || url.starts_with("jar:file://");
}

Bytes readLocalUrl(std::string_view url) {
    const bool isJar = toLower(url).starts_with("jar:");
    const std::string path(url.substr(url.find("//") + 2));
    // Callers join plain paths to the scheme, so the text as it stands comes first, and its reading as a URL second.
    if (Bytes content = readPath(path, isJar)) {
        return content;
    }
    const std::string decoded = unescapeUrl(path.substr(0, path.find('?')));
    return decoded == path ? nullptr : readPath(decoded, isJar);
}

WebReply answerLocalUrl(const WebOptions& options) {
    try {
        const Bytes content = readLocalUrl(options.url);
        if (!content) {
            return {.result = WebResult::ProtocolError, .responseCode = 404, .error = "HTTP/1.1 404 Not Found"};
        }
        WebReply reply{
            .result = WebResult::Success, .responseCode = 200, .headers = {{"Content-Length", toText(content.size())}}};
        // A file answers as a server that ignores ranges would.
        BodyWindow window(options);
        window.open(reply);
        const bool isHead = options.method == WebOptions::Method::Head;
        const ByteView wanted = isHead ? ByteView() : window.take(content);
        const bool isWhole = std::cmp_equal(wanted.size(), content.size());
        reply.data = isWhole ? content : copyOf(wanted);
        return reply;
    } catch (const IoError& error) {
        return {.error = error.what()};
    }
}

}  // namespace hollin
