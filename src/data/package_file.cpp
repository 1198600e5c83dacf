/*
 * Reads and writes a bundle in this order: the package's name, its version, a 16-bit item count,
 * then for each item its name, the length of its data and the data. The other two Load overloads
 * end in the one that takes a stream, and both Save overloads write what GetBytes builds. The list
 * sets the order of the items in the format and the map serves lookup by name, so code that adds
 * or removes an item must update both.
 */
#include "data/package_file.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "core/game_main.h"
#include "data/my_binary_reader.h"
#include "data/my_binary_writer.h"
#include "data/size_limits.h"
#include "data/tool_utils.h"
#include "engine/host/log.h"
#include "engine/web/web_request.h"

namespace hollin {

void PackageFile::Load(const std::string& path) {
    Load(readFile(path));
}

void PackageFile::Load(Bytes content) {
    if (!content) {
        throwAbsent("the package's data");
    }
    Load(std::make_shared<MemoryStream>(std::move(content)));
}

void PackageFile::Load(std::shared_ptr<Stream> stream) {
    Stream& source = required(stream, "the stream");
    // Declared before the reading starts, so the stream is closed even when a damaged package
    // makes the reader throw.
    const ScopeExit close([&] { source.close(); });
    MyBinaryReader reader(stream);
    files.clear();
    fileMap->clear();
    name = reader.readUTF();
    version = reader.readInt();
    for (int left = reader.readShort(); left > 0; --left) {
        // The name gets its own statement because C++ leaves the order of evaluating arguments
        // open, and in the stream it precedes the data.
        const std::string itemName = reader.readUTF();
        append(itemName, reader.readExactly(reader.readInt()));
    }
}

Routine PackageFile::LoadFromApp(std::string path) {
    const WebRequest request = WebRequest::get(path);
    co_await request;
    const WebReply& reply = request.reply();
    if (reply.ok() && !reply.data.isNullOrEmpty()) {
        Log::info("PackageFile LoadFromApp 1 == " + path);
        Load(reply.data);
    } else {
        Log::info("PackageFile LoadFromApp 2 == " + path);
    }
    co_await nextFrame();
}

Bytes PackageFile::GetBytes() {
    if (!name) {
        name = "null";
    }
    MemoryStream content;
    MyBinaryWriter writer(content);
    writer.WriteUTF(*name);
    writer.WriteInt(version);
    writer.WriteShort(checkedShortCount(files.size()));
    for (const Item& item : files) {
        writer.WriteUTF(required(item, "an item").name);
        writer.WriteBytes(item->data);
    }
    return content.toArray();
}

Bytes PackageFile::Save(const std::string& path) {
    // Everything is encoded before the file is touched, so a package that cannot be encoded writes
    // nothing.
    const Bytes content = GetBytes();
    ToolUtils::WriteAllBytes(path, content);
    return content;
}

Bytes PackageFile::Save(Stream& stream) {
    const Bytes content = GetBytes();
    stream.write(content);
    return content;
}

Bytes PackageFile::FindFile(const std::string& itemName) const {
    const Item* item = fileMap->find(itemName);
    return item ? required(*item, "the item").data : nullptr;
}

void PackageFile::AddFile(const std::string& itemName, Bytes data) {
    if (const Item* item = fileMap->find(itemName)) {
        // The list holds the same object, so it sees the new data too.
        required(*item, "the item").data = std::move(data);
    } else {
        append(itemName, std::move(data));
    }
}

void PackageFile::RemoveFile(int index) {
    // This copy of the pointer keeps the item alive after the list drops it, for the comparison
    // with the map's entry.
    const Item removed = files[index];
    const std::string itemName = required(removed, "the item").name;
    files.removeAt(index);
    const Item* mapped = fileMap->find(itemName);
    if (!mapped || *mapped != removed) {
        return;
    }
    // Of items that share a name the map holds the last, so one of them that stays must not become unfindable.
    fileMap->remove(itemName);
    // Walking forward lets the last match win: with A1, A2 and A3 of one name, removing A3 leaves
    // the map at A2.
    for (const Item& item : files) {
        if (item && item->name == itemName) {
            fileMap->set(itemName, item);
        }
    }
}

void PackageFile::append(const std::string& itemName, Bytes data) {
    const auto item = std::make_shared<PackageFileItem>();
    item->name = itemName;
    item->data = std::move(data);
    files.add(item);
    fileMap->set(itemName, item);
}

void PackageFile::Load2(std::string path) {
    GameMain::instance->startRoutine(LoadFromApp(std::move(path)));
}

}  // namespace hollin
