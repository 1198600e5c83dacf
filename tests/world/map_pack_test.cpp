/*
 * Runs the update of custom maps against a test server with two base addresses. A pack is an
 * index, which holds a checksum and the place of each map, and a data file from which those places
 * are cut. The index is fetched first and decides whether the data is fetched at all. Both end up
 * in the cache, and they must change together, because a new index on old data would cut the wrong
 * bytes.
 */
#include "data/lzma.h"
#include "support/map_fixture.h"

namespace hollin {
namespace {

/// Indexes of the pack `md5`, one letter, in which the map "m" lies at 0 or at 1, beside one that nobody declares.
std::string indexOf(char md5, int start) {
    // The start completes an eight-digit hex number, so it must be a single digit. The map "m" is
    // three bytes long: start 0 cuts "old" from "old!", and start 1 cuts "new" from "!new".
    return concat(textOf(fromHex("0001")), md5,
                  textOf(fromHex(concat("00000002 00016d 0000000", start, " 00000003 000178 00000000 00000001"))));
}

class CustomMaps : public MapFixture {
protected:
    CustomMaps() {
        GameConfig::setConfig("mapdata2_url_1", server.url("/one/"));
        // The doubled braces come out as single ones in the error message, so this text also shows
        // that it has been through formatting.
        GameConfig::setConfig("mapdata2_url_2", server.url("/two/"));
        GameConfig::setScriptText("DOWNLOAD_FILE_FAIL", "{{failed}} ");
        view.custommappath = "guild";
    }

    /// Declares the map afresh, and gives the status and the map's data after an update.
    std::string update() {
        // The 7 is a marker: it survives when the update finds nothing to do. The first declared
        // line has too few parts and is passed over, and the second names its map in the third
        // part.
        client.run(R"(view.updateStatus = 7; view:SetCustomMapRes("too/short,x\npc/ann/m/more,http://art/"))");
        const RoutineHandle run = GameMain::instance->startRoutine(view.CheckCustomMapDataUpdate());
        runFramesUntil([&] { return run.isDone(); });
        const Bytes data = view.getMapData("m");
        return concat(view.updateStatus, " ", data ? textOf(data) : "none");
    }

    const std::string index = "guild/__client_mapdata2.md5";
    const std::string data = "guild/__client_mapdata2.unz";
};

TEST_F(CustomMaps, APackIsFetchedOnlyWhenItChangesAndSlicesAlwaysFitTheStoredOne) {
    EXPECT_EQ(update(), "-1 none");
    // The message names the second address, so both were tried.
    EXPECT_EQ(view.errorMsg, "{failed} " + server.url("/two/") + index + ", status=-1");
    server.takeTargets();

    server.serve("/one/" + index, LZMA::Compress(viewOf(indexOf('a', 0))));
    server.serve("/two/" + data, LZMA::Compress(viewOf("old!")));
    EXPECT_EQ(update(), "100 old");
    EXPECT_EQ(update(), "7 old");
    EXPECT_THAT(server.takeTargets(), ElementsAre("/one/" + index, "/one/" + data, "/two/" + data, "/one/" + index));
    EXPECT_EQ(readTextFile(cached("mapscustom/" + index)), indexOf('a', 0));

    server.serve("/one/" + index, indexOf('b', 1));
    // The new index arrives but its data does not. The map still reads "old" and not "ld!", so the
    // old index stays in force until the new data is there.
    server.answer("/two/" + data, {{.status = 500}, {.body = "!new"}});
    EXPECT_EQ(update(), "-1 old");
    EXPECT_EQ(update(), "100 new");

    // An unreadable stored index counts as changed, and the pack is fetched again.
    replaceFile(cached("mapscustom/" + index), std::string_view("?"));
    EXPECT_EQ(update(), "100 new");

    const LogRecorder log;
    // Twelve bytes end in the middle of the first map's start. The stored index must outlive such
    // an answer.
    server.serve("/one/" + index, indexOf('c', 0).substr(0, 12));
    update();
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("count=4")));
    EXPECT_EQ(readTextFile(cached("mapscustom/" + index)), indexOf('b', 1));
}

TEST_F(CustomMaps, APathOutOfTheCacheIsNeitherReadNorFetched) {
    // This file lies exactly where "../guild" leads from the custom folder. The folder is made as
    // well, so that the path really would resolve.
    replaceFile(cached(data), std::string_view("outside"));
    makeFolders(cached("mapscustom"));
    view.custommappath = "../guild";
    EXPECT_EQ(update(), "-1 none");
    EXPECT_THAT(server.takeTargets(), IsEmpty());
}

TEST_F(CustomMaps, DeclarationsGiveThePlacesOfPicturesAndFallBackOnTheSystemPack) {
    install("m", walkMapAround(1, 1));
    view.SetCustomMapRes("pc/ann/m,http://art/");
    EXPECT_EQ(view.getMapUrl("m"), "http://art/pc/ann/");
    EXPECT_EQ(view.getMapLocalPath("m"), "mapscustom/pc/ann/m");
    // Custom names are matched by case, so "M" is taken for a system map.
    EXPECT_EQ(view.getMapLocalPath("M"), "maps/M");
    EXPECT_EQ(textOf(view.getMapData("m")), pack);

    // The first text lacks an address in its second line, and the other declares "c" twice. Both
    // raise an error, but the line before it has already replaced the earlier declarations, so "c"
    // remains and "m" is gone.
    for (const char* text : {"a/b/c,url\na/b/d", "a/b/c,url\nx/y/c,url"}) {
        EXPECT_NE(errorOf([&] { view.SetCustomMapRes(text); }), "no error");
        EXPECT_THAT(view.customMapNameDic.keys(), ElementsAre("c"));
    }
    view.reloadMapDepends();
    EXPECT_TRUE(view.customMapNameDic.empty());
}

}  // namespace
}  // namespace hollin
