/*
 * Builds binary version lists byte by byte, gives them to the static updater and reads back the
 * plan it keeps: parallel arrays of operations, paths and MD5 texts, and a total size. The plan
 * comes from comparing a server list with versionsTable, so the table is set before the
 * comparison. Other tests check the local list written from the same table, and the optional list,
 * which fills the tables that assets are looked up in.
 */
#include "base/format.h"
#include "base/text.h"
#include "resources/asset_bundle_manager.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "support/helpers.h"

namespace hollin {
namespace {

using Updator = AssetBundleUpdator;

/// Big-endian, as the servers write it.
std::string int32(std::int64_t number) {
    // A negative number wraps, so -5 is written as FF FF FF FB; the malformed lists below rely on
    // that.
    const auto value = static_cast<std::uint32_t>(number);
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// Two length bytes come before the characters: "a.unz" becomes 00 05 and five characters.
std::string text(const std::string& value) {
    return std::string{char(value.size() >> 8), char(value.size())} + value;
}

struct Served {
    std::string path;
    std::string md5;
    int size;
};

/// A server's version list, behind the four bytes that nobody reads.
Bytes serverList(const std::vector<Served>& entries) {
    std::string list = "ABCD" + int32(std::ssize(entries));
    for (const Served& entry : entries) {
        list += text(entry.path) + text(entry.md5) + int32(entry.size);
    }
    return bytesOf(list);
}

/// One line per operation, and the total size.
std::string operations() {
    std::vector<std::string> lines;
    for (int index = 0; index < Updator::getUpdateCount(); ++index) {
        // A deletion has an empty MD5 text, which leaves a blank at the end of its entry; hence
        // the odd blanks in the expected texts.
        lines.push_back(concat(Updator::ops[index], " ", Updator::opPaths[index], " ", Updator::opMd5s[index]));
    }
    return concat(join(lines, "; "), " = ", Updator::getUpdateTotalSize());
}

TEST(UpdateCheck, UpdatesWhatDiffersAndDeletesWhatTheServerNoLongerLists) {
    // MD5 texts are compared with case, so "M2" replaces "m2", and the total is 20 + 30 = 50.
    // versions2.xml is deleted even where the server lists it, with another MD5 or with the same
    // one. The order of the entries plays no part.
    const struct {
        const char* title;
        std::vector<Served> served;
        const char* operations;
    } cases[] = {
        {"changes",
         {{"UI/Hud.unz", "m1", 10}, {"b.unz", "M2", 20}, {"new.unz", "m4", 30}, {"versions2.xml", "z", 40}},
         "update b.unz M2; update new.unz m4; delete versions2.xml  = 50"},
        {"empty list", {}, "delete UI/Hud.unz ; delete b.unz ; delete versions2.xml  = 0"},
        {"same files",
         {{"b.unz", "m2", 5}, {"versions2.xml", "m3", 7}, {"UI/Hud.unz", "m1", 9}},
         "delete versions2.xml  = 0"},
    };
    AssetFileManager::versionsTable = {{"UI/Hud.unz", "m1"}, {"b.unz", "m2"}, {"versions2.xml", "m3"}};
    EXPECT_EQ(operations(), " = 0");
    // A comparison replaces the plan before it and leaves versionsTable as it was, so the cases
    // can share one table.
    for (const auto& c : cases) {
        Updator::compareWithServer(serverList(c.served));
        EXPECT_EQ(operations(), c.operations) << c.title;
    }
}

// A size is kept for a file that will be updated, so same.unz has none, and a listed 0 reads as no
// size instead of a bound of zero bytes.
TEST(UpdateCheck, AChangedFileIsBoundByTheLargestSizeListedForItAndAZeroSizeBoundsNothing) {
    AssetFileManager::versionsTable = {{"same.unz", "m"}};
    Updator::compareWithServer(serverList(
        {{"a.unz", "m1", 10}, {"a.unz", "m2", 30}, {"a.unz", "m3", 20}, {"empty.unz", "m", 0}, {"same.unz", "m", 5}}));
    EXPECT_EQ(Updator::listedSizeOf("a.unz"), 30);
    EXPECT_EQ(Updator::listedSizeOf("empty.unz"), std::nullopt);
    EXPECT_EQ(Updator::listedSizeOf("same.unz"), std::nullopt);
    Updator::compareWithServer(serverList({}));
    EXPECT_EQ(Updator::listedSizeOf("a.unz"), std::nullopt);
}

TEST(UpdateCheck, AListThatIsMalformedOrLeadsOutsideChangesNothing) {
    const std::string oneEntry = text("a.unz") + text("m") + int32(1);
    const struct {
        const char* title;
        std::string list;
        const char* error;
    } cases[] = {
        {"ends early", "ABCD" + int32(2) + oneEntry, "count=2"},
        {"negative count", "ABCD" + int32(-1), "count=-1"},
        {"negative size", "ABCD" + int32(1) + text("a.unz") + text("m") + int32(-5), "count=-5"},
        {"parent folder", "ABCD" + int32(1) + text("../a.unz") + text("m") + int32(1), "unsafe name \"../a.unz\""},
        {"absolute path", "ABCD" + int32(1) + text("/etc/a") + text("m") + int32(1), "unsafe name \"/etc/a\""},
    };
    AssetFileManager::versionsTable = {{"kept.unz", "m"}};
    // This valid plan must outlive the refused lists below, so a list has to be read to its end
    // before the plan is touched.
    Updator::compareWithServer(serverList({{"kept.unz", "new", 3}}));
    for (const auto& c : cases) {
        const Bytes list = bytesOf(c.list);
        EXPECT_THAT(errorOf([&] { Updator::compareWithServer(list); }), HasSubstr(c.error)) << c.title;
        EXPECT_EQ(operations(), "update kept.unz new = 3") << c.title;
    }
}

TEST(UpdateCheck, TheLocalListIsTheMarkThenTheCountThenThePairs) {
    const auto localList = [] { return std::string(textOf(Updator::GetVersionsData())); };
    EXPECT_EQ(localList(), std::string(textOf(fromHex("42494E44 00000000"))));
    AssetFileManager::versionsTable = {{"a", "m1"}};
    // The count takes four bytes and a length two, so "a" is 0001 61 and "m1" is 0002 6D31. Unlike
    // the server's list, this one holds no sizes.
    EXPECT_EQ(localList(), std::string(textOf(fromHex("42494E44 00000001 0001 61 0002 6D31"))));
}

TEST(OptionalList, ANameListedTwiceIsRegisteredOnceWithItsLastMd5) {
    AssetBundleManager::assetTable = Map<std::string, std::string>();
    AssetBundleManager::dependsTable = Map<std::string, Array<std::string>>();
    const auto list = [](const std::vector<std::pair<std::string, std::string>>& pairs) {
        // This list has nothing in front of its count, and no sizes.
        std::string bytes = int32(std::ssize(pairs));
        for (const auto& [name, md5] : pairs) {
            bytes += text(name) + text(md5);
        }
        return bytesOf(bytes);
    };
    Updator::handleOptionalsData("optionalres/", list({{"Wolf", "m1"}, {"horse", "m2"}, {"Wolf", "m3"}}));
    EXPECT_EQ(AssetFileManager::optionalsTable.keys(),
              (std::vector<std::string>{"optionalres/Wolf.unz", "optionalres/horse.unz"}));
    EXPECT_EQ(AssetFileManager::optionalsTable.at("optionalres/Wolf.unz"), "m3");
    // The asset is looked up by its lower-case name, while its path keeps the listed case and
    // drops the extension.
    EXPECT_EQ(AssetBundleManager::assetTable->at("wolf"), "optionalres/Wolf");
    EXPECT_FALSE(AssetBundleManager::dependsTable->at("optionalres/Wolf"));

    // A later list replaces the server's MD5 texts, but what it no longer names can still be loaded.
    Updator::handleOptionalsData("optionalres/", list({{"horse", "m4"}}));
    EXPECT_EQ(AssetFileManager::optionalsTable.keys(), std::vector<std::string>{"optionalres/horse.unz"});
    EXPECT_TRUE(AssetBundleManager::assetTable->contains("wolf"));

    // The bad name comes second: bear stays unregistered only if the names are checked before the
    // first is entered.
    const Bytes unsafe = list({{"bear", "m5"}, {"../bear", "m6"}});
    EXPECT_THAT(errorOf([&] { Updator::handleOptionalsData("optionalres/", unsafe); }), HasSubstr("unsafe name"));
    EXPECT_EQ(AssetFileManager::optionalsTable.keys(), std::vector<std::string>{"optionalres/horse.unz"});
    EXPECT_FALSE(AssetBundleManager::assetTable->contains("bear"));
}

}  // namespace
}  // namespace hollin
