#pragma once

#include <string>

#include "base/bytes.h"
#include "base/ordered_map.h"

namespace hollin::pack {

using Files = OrderedMap<std::string, Bytes>;

/// What a run produces for one platform: an application and the files of its servers. All of it is gathered before
/// anything is written, so bad input leaves the last output as it was. A name that is given twice is an error.
class Release {
public:
    /// A file of the application's shipped data.
    void ship(const std::string& name, Bytes content);

    /// A file of the application's built-in resources.
    void addResource(const std::string& name, Bytes content);

    /// A file of the server folder. Add a list or an index after the files that it names: they are written in order.
    void serve(const std::string& path, Bytes content);

    /// A file that is shipped, and that the hot update keeps current.
    void shipAndServe(const std::string& name, Bytes content);

    /// What `shipAndServe` was given, in order.
    const Files& updatedFiles() const { return updated_; }

    /// The path of a file of the hot update in the server folder.
    static std::string updatePathOf(const std::string& name);

    /// Replaces the application in `folder`, and adds to its "server" folder. Nothing is removed from that, since
    /// clients may be fetching it, and other platforms share it.
    void writeTo(const std::string& folder) const;

private:
    Files application_;
    Files server_;
    Files updated_;
};

/// A "ZEKLZ" container.
Bytes compressed(ByteView content);

/// A zip file, the same for the same files.
Bytes zipped(const Files& files);

}  // namespace hollin::pack
