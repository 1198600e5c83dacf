/*
 * Turns the binary dependency data into two maps in a single forward pass, so the reads must keep
 * the order of the format.
 */
#include "resources/dependency_table.h"

#include "base/text.h"
#include "data/byte_stream.h"
#include "resources/served_data.h"

namespace hollin {

DependencyTable DependencyTable::parse(const Bytes& data) {
    DependencyTable table;
    ByteStream stream(data);
    // Read only to move past it; otherwise it would be taken for the number of bundles.
    stream.readInt();
    for (int bundles = readCount(stream); bundles > 0; --bundles) {
        const std::string bundle = stream.readString();
        std::vector<std::string> dependencies;
        for (int left = readCount(stream); left > 0; --left) {
            dependencies.push_back(stream.readString());
        }
        table.dependenciesOfBundle->set(bundle, std::move(dependencies));
    }
    for (int assets = readCount(stream); assets > 0; --assets) {
        // Read in a statement of its own, because two reads among the arguments of one call could
        // happen in either order.
        const std::string asset = toLower(stream.readString());
        table.bundleOfAsset->set(asset, stream.readString());
    }
    return table;
}

}  // namespace hollin
