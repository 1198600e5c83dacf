/*
 * Feeds outside bytes to the client's readers, with one function for each entry of the table that
 * fuzzTargets() returns. FuzzTarget::run copies the input, calls the entry's function, drops an
 * Error and then runs a frame. Several functions take the first byte as a selector and pass on the
 * rest, so one corpus folder covers several formats. The scene, the map cache and the version
 * table outlive a call, so the functions that use them clear them on leaving or before they start,
 * and one input does not depend on the last.
 */
#include "fuzz/targets.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/script_chunk.h"
#include "data/frame_codec.h"
#include "data/jsontext.h"
#include "data/package_file.h"
#include "data/tcp_link.h"
#include "data/ua_connection.h"
#include "data/ua_segment.h"
#include "data/zip_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template_loader.h"
#include "engine/render/gif.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "patches/atlas_page.h"
#include "patches/dynamic_atlas.h"
#include "patches/my_atlas.h"
#include "patches/my_patch.h"
#include "patches/my_patch_manager.h"
#include "patches/package_head.h"
#include "patches/text_record.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/dependency_table.h"
#include "resources/served_data.h"
#include "resources/version_record.h"
#include "support/helpers.h"
#include "support/screens.h"
#include "ui/accordion_markup.h"
#include "ui/gui_emoji_text.h"
#include "world/map_pack.h"
#include "world/navigation/g_map_data.h"
#include "world/navigation/g_path.h"
#include "world/view/map_texture_file.h"

namespace hollin {
namespace {

/// Scripts know a message's fields by its opcode. Here a byte before each field says what it is.
void readFields(UASegment& message) {
    // A reader's place in the table is part of the corpus format: inserting or moving one changes
    // what stored inputs mean. The selecting byte is taken modulo the ten entries, so 12 picks
    // index 2, getBytes.
    constexpr void (*readers[])(UASegment&) = {
        [](UASegment& from) { from.readString(); }, [](UASegment& from) { from.readStrings(); },
        [](UASegment& from) { from.getBytes(); },   [](UASegment& from) { from.readBytes(); },
        [](UASegment& from) { from.readBytes2(); }, [](UASegment& from) { from.readShorts(); },
        [](UASegment& from) { from.readInts(); },   [](UASegment& from) { from.readFloats(); },
        [](UASegment& from) { from.readLongs(); },  [](UASegment& from) { from.readVector3(); },
    };
    // The first byte is the number of fields, and zero reads none. Each field then takes its
    // selecting byte and whatever its reader consumes.
    for (int left = message.readByte(); left > 0; --left) {
        readers[message.readByte() % std::size(readers)](message);
    }
}

void readFrames(const Bytes& input) {
    constexpr std::size_t readSize = 13;  // Splits headers and bodies in ever different places.
    FrameCutter cutter;
    for (ByteView rest = input; !rest.empty();) {
        // An input of 30 bytes arrives as pieces of 13, 13 and 4. The cutter lives across them, so
        // a frame may begin in one piece and end in a later one.
        ByteView piece = rest.first(std::min(readSize, rest.size()));
        rest = rest.subspan(piece.size());
        // One piece can complete several short frames, so the cutter is asked again until it has
        // none to give.
        while (const std::optional<Frame> frame = cutter.cut(piece)) {
            // A zipped body is unpacked first, so that readFields gets plain message bytes in both
            // cases.
            UASegment message(0, frame->isZipped ? ZipReader::concatenate(frame->body) : copyOf(frame->body));
            readFields(message);
        }
    }
}

/// A game server that sends each connection the bytes it is given, and then closes.
class ReplayingServer final : public TcpLink::Listener, public std::enable_shared_from_this<ReplayingServer> {
public:
    // Opens the server on the first call and keeps it, so later calls return the same port. Port 0
    // lets the system choose a free one.
    int port() {
        if (!server_) {
            server_ = TcpServer::open("127.0.0.1", 0, [this](std::shared_ptr<TcpLink> link) {
                // Shares the lock with setReply, so that a new connection never copies a reply
                // that is half replaced.
                const std::lock_guard lock(mutex_);
                link->send(std::vector(reply_.begin(), reply_.end()));
                link->close();
                // The link gets only a weak reference to its listener. It is empty unless a
                // shared_ptr owns this object, which is why readConnection uses make_shared.
                return weak_from_this();
            });
        }
        return server_->port();
    }

    void setReply(ByteView reply) {
        const std::lock_guard lock(mutex_);
        reply_.assign(reply.begin(), reply.end());
    }

private:
    void onConnected(TcpLink&) override {}
    void onConnectFailed(TcpLink&) override {}
    TcpLink::Intake onReceived(TcpLink&, ByteView) override { return TcpLink::Intake::More; }
    void onEnded(TcpLink&) override {}
    void onFailed(TcpLink&, TcpLink::Operation, const std::string&) override {}

    std::mutex mutex_;
    std::vector<std::uint8_t> reply_;
    std::shared_ptr<TcpServer> server_;
};

/// The first byte turns masking on; the rest is what the server sends, session keys and batches included. A script's
/// message waits for the key, and leaves when it arrives.
void readConnection(const Bytes& input) {
    // One server lasts for all inputs of the process. The reply is copied when a connection is
    // accepted, so setReply has to come before connect.
    static const auto server = std::make_shared<ReplayingServer>();
    // Only the lowest bit counts: 2 leaves masking off and 3 turns it on.
    const bool isMasked = input[0] & 1;
    server->setReply(ByteView(input).subspan(1));
    const auto connection = std::make_shared<UAConnection>();
    connection->connect(concat("socket://127.0.0.1:", server->port(), isMasked ? "#" : ""));
    // The server closes each link after its reply, so the wait ends with a disconnection even if
    // the reply holds no complete message.
    runFramesUntil([&] {
        const int event = connection->getNextEvent();
        if (event == UAConnection::EVENT_CONNECT_SUCC) {
            UASegment waiting(1);
            waiting.writeString("waiting");
            connection->sendRequest(waiting);
        }
        return event == UAConnection::EVENT_CONNECT_FAILED || event == UAConnection::EVENT_DISCONNECTED;
    });
    while (const std::shared_ptr<UASegment> message = connection->getNextPacket()) {
        // Catching the Error here lets the messages behind a refused one still be read. Left to
        // run, it would end the whole input.
        try {
            readFields(*message);
        } catch (const Error&) {
        }
    }
    // The last connection is kept for the whole class, so it is reset to keep this one from
    // carrying over to the next input.
    UAConnection::setLastConn(nullptr);
}

void readPackage(const Bytes& input) {
    PackageFile package;
    package.Load(unwrapped(input, "package"));
    // Loading covers only the package itself, so each item's data is also checked as a script
    // chunk under its own name.
    for (const PackageFile::Item& item : package.files) {
        checkScriptChunk(item->data, item->name);
    }
}

/// The first byte says which kind of list follows.
void readList(const Bytes& input) {
    // The selector is taken modulo the four entries, so 5 picks index 1, the dependency table. As
    // above, the order is part of the corpus format.
    constexpr void (*readers[])(const Bytes&) = {
        [](const Bytes& list) {
            ByteStream stream(list);
            VersionTable table;
            readVersionPairs(stream, table);
            for (const auto& [name, md5] : table) {
                requireSafeName(name);
            }
        },
        [](const Bytes& list) { DependencyTable::parse(list); },
        [](const Bytes& list) { MapIndex::parse(list); },
        [](const Bytes& list) { fieldsOfLines(textOf(list)); },
    };
    const auto reader = readers[input[0] % std::size(readers)];
    reader(copyOf(ByteView(input).subspan(1)));
}

/// The first byte says which served list follows: the hot update's version list or the icon list.
void readServedList(const Bytes& input) {
    // An even first byte selects the version list and an odd one the icon list.
    const bool isVersionList = input[0] % 2 == 0;
    const Bytes list = copyOf(ByteView(input).subspan(1));
    if (isVersionList) {
        // The table is static, so it is emptied and given the same single entry each time. The
        // comparison then starts from equal local state whatever came before.
        AssetFileManager::versionsTable.clear();
        AssetFileManager::versionsTable.set("kept.unz", std::string(32, '0'));
        AssetBundleUpdator::compareWithServer(unwrapped(list, "the version list"));
    } else {
        DynamicAtlas icons("icons", 64, 1);
        icons.applyList(list);
        // Looks a name up after the list was applied, so that what applyList stored is used and
        // not only parsed.
        icons.Contains("icon");
    }
}

/// The first byte says which of a patch's stored files follows: its interface data, sprite table or version list.
void readPatchFiles(const Bytes& input) {
    // A first byte of 4 gives index 1, __sprites. The extension is added where the file is
    // written.
    constexpr const char* files[] = {"uidata", "__sprites", "__md5"};
    const char* file = files[input[0] % std::size(files)];
    // The last part of this path has to match the name given to LoadMyPatchFromLocal below.
    const std::string folder = GameConfig::cachePath() + "/res2d/fuzz/";
    // Only one of the three files is written for an input. Without the removal, a uidata from an
    // earlier input would be loaded beside this one's __sprites.
    removeTree(folder);
    makeFolders(folder);
    replaceFile(concat(folder, file, ".unz"), ByteView(input).subspan(1));
    const std::shared_ptr<MyPatch> patch = MyPatchManager::LoadMyPatchFromLocal("fuzz");
    patch->GetJson("ui");
    patch->GetSpriteByName("icon");
    MyPatchManager::ReleaseMyPatch(patch);
}

void readPatchHead(const Bytes& input) {
    PackageHead::read(input, "password");
}

void readPatchPage(const Bytes& input) {
    const AtlasPage page = AtlasPage::read(input);
    const MyAtlas::SpriteMap byName;
    const MyAtlas::SpriteList sprites;
    MyAtlas::CreateAtlas(page.atlasPath, page.textureData, page.lines, page.headSize, page.width, page.height,
                         textureFormatOf(page.format), page.spriteScale, byName, sprites);
    for (const auto& sprite : sprites) {
        sprite->sprite();
    }
}

void readWalkFile(const Bytes& input) {
    // Every input is loaded under the name "map", so an entry left in the cache could answer for
    // the next input. The guard clears it even when the load or a query throws.
    const ScopeExit forget(GMapData::clearCache);
    const std::shared_ptr<GMapData> map = GMapData::load("map", input);
    const Vector2 start = GMapData::canPassPoint;
    // The goals mix fractional and whole coordinates, and the last has a negative x, so the
    // queries also meet a point below zero.
    for (const Vector2 goal : {Vector2{6.5f, 4}, Vector2{12, 5}, Vector2{-3, 40}}) {
        GPath path;
        bool isCorner = false;
        map->FindPath(path, start, goal, 0.3f);
        map->canPass(start, goal);
        map->canPass2(start, goal);
        map->GetCloserEdgePoint(goal);
        map->GetCloserEdgePoint2(start, goal, isCorner);
        map->GetCloserEdgeTargetPoint(start, goal, true);
        map->FindWallPos(start, goal, 8);
    }
}

void readMapTexture(const Bytes& input) {
    decodeMapTexture("block", input);
}

void readPicture(const Bytes& input) {
    Texture2D::decode(input, Readable::Drop);
    // Bytes that begin with GIF go through a second decoder, after the general one has returned.
    if (textOf(input).starts_with("GIF")) {
        decodeGif(input);
    }
}

void readBundle(const Bytes& input) {
    // The scene is shared by all targets. The guard empties it on every way out, an Error from
    // loading included.
    const ScopeExit clear(Scene::clear);
    std::make_shared<Bundle>(ZipArchive(input, "bundle"))->loadAll();
}

/// Files without a zip around them, whose checksums would stop almost every changed input. Each is a line with its
/// name and then its content, and a form feed lies between two.
class LooseFiles final : public AssetSource {
public:
    explicit LooseFiles(std::string_view text) {
        std::vector<std::string> names;
        for (const std::string& file : split(text, "\f")) {
            // The name ends before the first line feed, and the content begins with that line
            // feed: "a\nxy" gives the name "a" and the content "\nxy". A piece without a line feed
            // is all name and has empty content. If a name comes twice, the later content replaces
            // the earlier.
            names.push_back(file.substr(0, file.find('\n')));
            contents_[names.back()] = file.substr(names.back().size());
        }
        setPaths(std::move(names));
    }

    // The path has to be one of the names in the text, since at throws std::out_of_range for any
    // other.
    Bytes readFile(const std::string& path) const override { return bytesOf(contents_.at(path)); }

private:
    std::map<std::string, std::string> contents_;
};

void readAssets(const Bytes& input) {
    // Declared before the files and the loaded assets, so the scene is cleared after both have
    // been destroyed.
    const ScopeExit clear(Scene::clear);
    LooseFiles files(textOf(input));
    for (const auto& asset : files.loadAll()) {
        // Only scene objects can be instantiated. For the other assets, loading is the whole
        // exercise.
        if (auto* root = dynamic_cast<SceneObject*>(asset.get())) {
            instantiate(*root);
        }
    }
    runFrames(3);
}

void readTemplate(const Bytes& input) {
    const ScopeExit clear(Scene::clear);
    // Hangs the template under a new screen, so that the click after it is handled with the
    // described objects in place.
    instantiate(*loadTemplate("screen.prefab", textOf(input)), &addScreen().transform());
    clickAt({100, 100});
}

void readRichText(const Bytes& input) {
    const ScopeExit clear(Scene::clear);
    const Handle<GUIEmojiText> line = addWidget<GUIEmojiText>(addScreen(), {0, 0, 200, 200});
    // Both switches are set before the text, so they are already in force when the widget takes it
    // in.
    line->setHyperLink(true);
    line->setUnderline(true);
    line->setText(std::string(textOf(input)));
    clickAt({5, 195});
    // These static helpers get the text as the widget holds it, not the raw input.
    GUIEmojiText::GetFaceId(line->text());
    GUIEmojiText::MatchColor(line->text());
}

void readDialogue(const Bytes& input) {
    parseAccordionList(textOf(input));
}

void readJson(const Bytes& input) {
    // Writes back what was read, so the writer meets every value that the reader lets through.
    Jsontext::WriteData(Jsontext::ReadeData(textOf(input)));
}

}  // namespace

// The closing frame runs after a success and after a refusal alike, but not when another exception
// escapes.
void FuzzTarget::run(ByteView input) const {
    try {
        read(copyOf(input));
    } catch (const Error&) {
    }
    // What was destroyed is freed only between frames.
    runFrames(1);
}

// A name here is also a corpus folder and a value for HOLLIN_FUZZ_TARGET, so renaming an entry
// means renaming its folder. The array is static because the span, and the pointer that the
// fuzzer's main file keeps to an entry, must stay valid after the return.
std::span<const FuzzTarget> fuzzTargets() {
    static constexpr FuzzTarget targets[] = {
        {"frames", readFrames},
        {"connection", readConnection},
        {"packages", readPackage},
        {"lists", readList},
        {"served_lists", readServedList},
        {"patch_heads", readPatchHead},
        {"patch_pages", readPatchPage},
        {"patch_files", readPatchFiles},
        {"walk_files", readWalkFile},
        {"map_textures", readMapTexture},
        {"pictures", readPicture},
        {"bundles", readBundle},
        {"assets", readAssets},
        {"templates", readTemplate},
        {"rich_text", readRichText},
        {"dialogues", readDialogue},
        {"json", readJson},
    };
    return targets;
}

}  // namespace hollin
