/*
 * Walks the updated files once to build two lists, a table that is shipped and a compressed binary
 * one that is served.
 */
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "pack/steps.h"
#include "resources/asset_file_manager.h"

namespace hollin::pack {

void packVersionLists(const Source&, Release& release) {
    constexpr std::string_view header = "BIND";
    VersionTable shipped;
    ByteStream served;
    served.append(viewOf(header));
    // The count precedes the entries, each a name, an MD5 and a size in that order.
    served.writeInt(release.updatedFiles().size());
    for (const auto& [name, content] : release.updatedFiles()) {
        const std::string md5 = SimpleMD5::md5(content);
        shipped.add(name, md5);
        served.writeString(name);
        served.writeString(md5);
        served.writeInt(content.size());
    }
    // Both lists go out after the loop, so neither has an entry for itself.
    release.ship(AssetFileManager::VERSION_CONFIG, encodeVersionPairs(shipped, header));
    release.serve(Release::updatePathOf(AssetFileManager::VERSION_CONFIG), compressed(served.written()));
}

}  // namespace hollin::pack
