/*
 * Checks the file helpers against real files in scratch folders and the path helpers on text
 * alone. The cases cover names that would leave their folder, replacements that fail or run at the
 * same time, and links met while a tree is removed.
 */
#include "base/files.h"

#include <unistd.h>

#include <thread>

#include "base/paths.h"
#include "support/helpers.h"

namespace hollin {
namespace {

using namespace std::string_literals;

TEST(Paths, ANameFromOutsideStaysInItsFolder) {
    for (const char* name : {"a", "a/b.c", "..a/b..", "中/./x"}) {
        EXPECT_TRUE(isSafeName(name)) << name;
    }
    // Only a whole ".." part is refused, so "..a/b.." above passes. The s suffix keeps the zero
    // byte in the last name, which a plain literal would end at.
    for (const std::string& name : {""s, "/a"s, "\\a"s, "C:a"s, ".."s, "a/../b"s, "a\\..\\b"s, "a/.."s, "a\0b"s}) {
        EXPECT_THROW(joinSafeName("root", name), ArgumentError) << name;
    }
}

// A plain comparison of prefixes would fail here: "/g/cache2/x" begins with "/g/cache" but lies
// elsewhere, and "/g/cache/x/.." is the folder itself.
TEST(Files, APathLiesInAFolderOnlyWhenItDoesOnceResolved) {
    const struct {
        std::string path;
        std::string folder;
        bool liesIn;
    } cases[] = {
        {"/g/cache/x", "/g/cache", true},
        {"/g/cache", "/g/cache", true},
        {"/g/cache/a/../x", "/g/cache", true},
        {"/g/./cache//x", "/g/cache/.", true},
        {"/g/cache/x", "/g/cache/", true},
        {"/g/x", "/", true},
        {"/g/cache/../x", "/g/cache", false},
        {"/g/cache/../cache2/x", "/g/cache", false},
        {"/g/cache2/x", "/g/cache", false},
        {"/g/cache/x\0"s, "/g/cache", false},
        {"/g/cache/x", "", false},
        {"", "/g/cache", false},
        {"/g/cache/x/..", "/g/cache", true},
        {"/g/cache/..", "/g/cache", false},
        {"/g/cachex", "/g/cache/", false},
    };
    for (const auto& [path, folder, liesIn] : cases) {
        EXPECT_EQ(liesInFolder(path, folder), liesIn) << path << " in " << folder;
    }
}

TEST(Files, AFailedReplaceLeavesTheOldContentAndNoLitter) {
    const std::string folder = scratchPath("files");
    replaceFile(folder + "/deep/a", "old");

    // The targets fail in turn because one is a folder, one lies below a file, and one has a zero
    // byte in its name.
    EXPECT_THAT(errorOf([&] { replaceFile(folder + "/deep", "x"); }), HasSubstr(folder + "/deep"));
    EXPECT_THROW(replaceFile(folder + "/deep/a/b", "x"), IoError);
    EXPECT_THROW(replaceFile(folder + "/deep/a\0b"s, "x"), IoError);
    EXPECT_THROW(readFile(folder), IoError);

    // The full listing would also show a temporary file left behind.
    EXPECT_THAT(listFiles(folder, Depth::Recursive), ElementsAre("deep/a"));
    EXPECT_EQ(readTextFile(folder + "/deep/a"), "old");
}

TEST(Files, ThreadedWritersNeverLeaveAMixture) {
    const std::string path = scratchPath("shared");
    const auto writeMany = [&](char letter) {
        for (int i = 0; i < 10; ++i) {
            replaceFile(path, std::string(50'000, letter));
            const std::string seen = readTextFile(path);
            // The text may be the other thread's, but it must have its full length and a single
            // letter.
            EXPECT_EQ(seen, std::string(50'000, seen.at(0)));
        }
    };
    // Declared last, the thread is joined before the path and the lambda it uses go away.
    const std::jthread other(writeMany, 'a');
    writeMany('b');
}

TEST(Files, RemovingATreeFollowsNoLink) {
    replaceFile(scratchPath("outside/precious"), "x");
    makeFolders(scratchPath("tree"));
    // A link's target is relative to the link's own folder, so both links lead to the same
    // "outside".
    ASSERT_EQ(symlink("../outside", scratchPath("tree/link").c_str()), 0);
    ASSERT_EQ(symlink("outside", scratchPath("alias").c_str()), 0);

    removeTree(scratchPath("tree"));
    // With the slash at the end, a system call would resolve the link and reach the folder behind
    // it.
    removeTree(scratchPath("alias/"));

    EXPECT_FALSE(folderExists(scratchPath("tree")));
    EXPECT_TRUE(fileExists(scratchPath("outside/precious")));
}

}  // namespace
}  // namespace hollin
