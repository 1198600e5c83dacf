#include "resources/version_record.h"

#include "data/byte_stream.h"
#include "resources/served_data.h"

namespace hollin {

void readVersionPairs(ByteStream& stream, VersionTable& table) {
    for (int left = readCount(stream); left > 0; --left) {
        const std::string name = stream.readString();
        table.set(name, stream.readString());
    }
}

Bytes encodeVersionPairs(const VersionTable& table, std::string_view header) {
    ByteStream stream;
    stream.append(viewOf(header));
    stream.writeInt(table.size());
    for (const auto& [name, md5] : table) {
        stream.writeString(name);
        stream.writeString(md5);
    }
    return stream.toArray();
}

bool holdsVersion(const VersionTable& table, const std::string& name, const std::string& md5) {
    const std::string* held = table.find(name);
    return held && *held == md5;
}

}  // namespace hollin
