#include "resources/version_record.h"

#include "base/errors.h"
#include "data/byte_stream.h"
#include "engine/host/log.h"
#include "resources/served_data.h"

namespace hollin {

void readVersionPairs(ByteStream& stream, VersionTable& table) {
    for (int left = readCount(stream); left > 0; --left) {
        const std::string name = stream.readString();
        table.set(name, stream.readString());
    }
}

Bytes encodeVersionPairs(const VersionTable& table, std::string_view header,
                         const std::unordered_set<std::string>& omitted) {
    int listed = table.size();
    for (const std::string& name : omitted) {
        listed -= table.contains(name) ? 1 : 0;
    }
    ByteStream stream;
    stream.append(viewOf(header));
    stream.writeInt(listed);
    for (const auto& [name, md5] : table) {
        if (omitted.empty() || !omitted.contains(name)) {
            stream.writeString(name);
            stream.writeString(md5);
        }
    }
    return stream.toArray();
}

bool holdsVersion(const VersionTable& table, const std::string& name, const std::string& md5) {
    const std::string* held = table.find(name);
    return held && *held == md5;
}

bool unlistBeforeReplacing(VersionTable& table, const std::string& name, const Action& save) {
    const std::string* listed = table.find(name);
    if (!listed) {
        return true;
    }
    const std::string replacedMd5 = *listed;
    table.remove(name);
    try {
        save();
        return true;
    } catch (const IoError& error) {
        Log::error(error.what());
        // The stored table still vouches for the file, which therefore stays as it is.
        table.set(name, replacedMd5);
        return false;
    }
}

}  // namespace hollin
