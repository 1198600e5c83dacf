#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "engine/scene/routine.h"
#include "world/map_desc.h"

namespace hollin {

struct Fetched;

/// Says which pack is current, and where each map lies in it.
struct MapIndex {
    /// Takes a wrapped index too. Throws for one that ends early or has a negative number.
    static MapIndex parse(const Bytes& data);
    Bytes encode() const;

    Bytes received;  ///< What was parsed, unwrapped. This is what the cache keeps.
    std::string packMd5;
    OrderedMap<std::string, std::shared_ptr<MapDesc>> maps;
};

/// The walk files of many maps in one file, with its index beside it: the system pack, or a custom one.
class MapPack {
public:
    static MapPack system();
    static MapPack custom(const std::string& customPath);

    /// Below a server's base.
    std::string servedPack() const { return servedFolder_ + stem_ + ".unz"; }
    std::string servedIndex() const { return servedFolder_ + stem_ + ".md5"; }

    /// False when the custom path could lead out of the cache. Such a pack is never found, and cannot be stored.
    bool hasSafePath() const;
    bool isStored() const;

    /// Empty when there is no pack, or no readable index for it.
    MapIndex readStoredIndex() const;

    /// As much of the slice as the stored pack holds. Throws for a negative slice and for a pack that cannot be read.
    Bytes readSlice(const MapDesc& slice) const;

    /// Gets the pack that `index` describes from the map view's two bases, and stores both. It has succeeded when
    /// `fetched` is ok; otherwise no index lies beside a pack that it does not describe.
    Routine download(const MapIndex& index, Fetched& fetched) const;

private:
    MapPack(std::string cacheFolder, std::string servedFolder, std::string stem);

    std::string folder() const;
    std::string packPath() const { return folder() + stem_ + ".unz"; }
    std::string indexPath() const { return folder() + stem_ + ".md5"; }
    void store(ByteView pack, const MapIndex& index) const;

    std::string cacheFolder_;
    std::string servedFolder_;
    std::string stem_;
};

/// What the scripts show when a pack or its index cannot be had.
std::string mapDownloadFailureText(const std::string& url, int status);

}  // namespace hollin
