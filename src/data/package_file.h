#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "engine/scene/routine.h"

namespace hollin {

class Stream;

struct PackageFileItem final : AnyObject {
    std::string name;
    Bytes data;
};

/// A named, versioned bundle of named blobs, such as the Lua package. `files` and `fileMap` share the items; of two
/// with one name, the map has the later.
class PackageFile final : public AnyObject {
public:
    using Item = std::shared_ptr<PackageFileItem>;

    /// Each replaces the whole contents. After an error the items read so far stay. The stream ends up closed.
    void Load(const std::string& path);
    void Load(Bytes content);
    void Load(std::shared_ptr<Stream> stream);

    /// Loads from a URL. A failed or empty download is logged and changes nothing.
    Routine LoadFromApp(std::string path);

    /// Starts `LoadFromApp` on the main object.
    void Load2(std::string path);

    /// The package in its file format. One without a name gets the name "null".
    Bytes GetBytes();

    /// Both give the bytes that they wrote. A failure leaves an existing file as it was; the stream stays open.
    Bytes Save(const std::string& path);
    Bytes Save(Stream& stream);

    Array<Item> GetFiles() const { return files.snapshot(); }
    int GetFileCount() const { return files.size(); }
    Item GetFile(int index) const { return files[index]; }

    /// Null when no item has that name.
    Bytes FindFile(const std::string& itemName) const;

    /// An item of that name keeps its place and gets the new data.
    void AddFile(const std::string& itemName, Bytes data);

    /// Another item of the same name stays findable.
    void RemoveFile(int index);

    std::optional<std::string> name;
    int version = 0;
    List<Item> files;
    Map<std::string, Item> fileMap;

private:
    void append(const std::string& itemName, Bytes data);
};

}  // namespace hollin
