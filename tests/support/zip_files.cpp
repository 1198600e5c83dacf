/*
 * Packs pairs held in memory into an archive, replacing what the path held before, and throws
 * IoError when that fails.
 */
#include "support/zip_files.h"

#include <zip.h>

#include "base/files.h"
#include "base/paths.h"

namespace hollin {

std::string writeZip(const std::string& path, const ZipEntries& entries) {
    makeFolders(folderOf(path));
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) {
        throw IoError("cannot create " + path);
    }
    for (const auto& [name, content] : entries) {
        // The 0 leaves the buffer with its owner, and libzip reads it in zip_close, so `entries`
        // must live until then.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0),
                     ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) != 0) {
        throw IoError("cannot write " + path);
    }
    return path;
}

}  // namespace hollin
