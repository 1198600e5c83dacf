/*
 * Checks the compression, archive, cipher and digest code against outside programs, so that an
 * error made alike in both directions cannot cancel itself out. Test data goes to xz, openssl and
 * md5sum through scratch files, and a Python script builds the zip archives. Small helpers build
 * the headers that mark a payload as LZMA or zip, which UnCompress uses to choose how to unpack.
 * Further tests damage, truncate or mislabel the input and fix whether the answer is null, an
 * error or the data unchanged.
 */
#include <random>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "build_settings.h"
#include "data/aes_utils.h"
#include "data/code_page.h"
#include "data/lzma.h"
#include "data/simple_md5.h"
#include "data/zip_util.h"
#include "support/helpers.h"
#include "support/programs.h"

namespace hollin {
namespace {

// The size is also the seed, so equal sizes give equal bytes, in one run and the next. The patch
// test relies on this to build two files with the same beginning and end.
std::string noise(int size) {
    std::mt19937 random(size);
    std::string bytes(size, 0);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

// Binary data travels through redirected files, not the command line. Each call overwrites the
// same two files.
std::string filterThrough(const std::string& command, std::string_view input) {
    replaceFile(scratchPath("in"), input);
    runCommand(concat(command, " < ", scratchPath("in"), " > ", scratchPath("out")));
    return readTextFile(scratchPath("out"));
}

// The script prints the archive as hex, which keeps binary data out of the captured output.
// Arguments go to the shell as they are, so callers must quote blanks and backslashes.
std::string pythonZip(const std::string& arguments) {
    return std::string(
        textOf(fromHex(runCommand(concat("python3 ", testsPath("peers/zip_maker.py"), " ", arguments)))));
}

// Five letters and a big-endian 32-bit length of the unpacked data, 9 bytes in all: 10 becomes 00
// 00 00 0A.
std::string lzmaHeader(int length) {
    return concat("ZEKLZ", textOf(fromHex(formatNumber(length, "X8"))));
}

// The code page follows the mark as four big-endian bytes; the default 65001, UTF-8, becomes 00 00
// FD E9.
Bytes zipContainer(std::string_view archive, int codePage = 65001) {
    return bytesOf(concat("QVCSZIP", textOf(fromHex(formatNumber(codePage, "X8"))), archive));
}

TEST(Containers, LzmaIsExchangedWithXzBothWays) {
    for (const std::string& content : {std::string(), noise(1999), noise(70'001), std::string(300'000, 'a')}) {
        const std::string header = lzmaHeader(content.size());
        const std::string ours(textOf(LZMA::Compress(viewOf(content))));
        ASSERT_TRUE(ours.starts_with(header));
        // EXPECT_TRUE around the comparison keeps up to 300,000 bytes out of the log if it fails.
        EXPECT_TRUE(filterThrough("xz -d --format=lzma", ours.substr(header.size())) == content);

        const Bytes theirs = bytesOf(header + filterThrough("xz --format=lzma", content));
        EXPECT_TRUE(textOf(ZipUtil::UnCompress(theirs)) == content);
    }
}

TEST(Containers, DamagedLzmaGivesNullAndOtherDataPassesThrough) {
    const std::string stream = filterThrough("xz --format=lzma", "0123456789");
    // The stream unpacks to 10 bytes, so lengths of 9 and 11 both contradict it. The others have
    // no stream, a stream cut after 20 bytes, and a length one byte above 200 MiB.
    for (const std::string& damaged : {lzmaHeader(9) + stream, lzmaHeader(11) + stream, lzmaHeader(1),
                                       lzmaHeader(10) + stream.substr(0, 20), lzmaHeader(209'715'201) + stream}) {
        EXPECT_FALSE(ZipUtil::UnCompress(bytesOf(damaged))) << toHex(viewOf(damaged));
    }
    EXPECT_EQ(ZipUtil::UnCompress(bytesOf(lzmaHeader(0))).size(), 0);
    // "ZEKLZ123" is one byte short of the 9-byte header and "QVCSZI" lacks the last letter of its
    // mark. Such data comes back as the same object, not as a copy.
    for (const Bytes& plain : {bytesOf("ZEKLZ123"), bytesOf("QVCSZI"), bytesOf("")}) {
        EXPECT_EQ(ZipUtil::UnCompress(plain).sharedObject(), plain.sharedObject());
    }
}

TEST(Containers, ZipsOfEveryStyleUnwrapAndNoDamageGoesUnnoticed) {
    for (const char* style :
         {"stored", "deflated", "streamed", "streamed,deflated", "wide", "wide,streamed,deflated"}) {
        SCOPED_TRACE(style);
        // The content of the first entry starts with the signature of a zip data descriptor, so a
        // reader that searches for that signature in a streamed entry would stop too early. The
        // folder entry adds nothing to the joined result.
        const std::string archive = pythonZip(concat(style, " a='PK\7\10 first' folder/= b=second"));
        EXPECT_EQ(textOf(ZipUtil::UnCompress(zipContainer(archive, 936))), "PK\7\10 firstsecond");

        // "PK\1\2" starts the central directory, so this covers each byte of the local entries.
        // Cutting there must throw.
        for (std::size_t at = 0; at < archive.find("PK\1\2"); ++at) {
            EXPECT_THROW(ZipUtil::UnCompress(zipContainer(archive.substr(0, at))), FormatError) << at;
            std::string flipped = archive;
            flipped[at] ^= 0x10;
            // A flipped bit may land in a field that does not matter, so either an error or the
            // right content is accepted, but not wrong content.
            errorOf(
                [&] { EXPECT_EQ(textOf(ZipUtil::UnCompress(zipContainer(flipped))), "PK\7\10 firstsecond") << at; });
        }
    }
    EXPECT_THROW(ZipUtil::UnCompress(bytesOf("QVCSZIP")), Error);
    EXPECT_EQ(errorOf([] { ZipUtil::UnCompress(zipContainer(pythonZip("stored a=1"), 7)); }), "unknown code page 7");
    // D6 D0 is one character in code page 936; the stray FF becomes the replacement character.
    EXPECT_EQ(decodeCodePage("\xd6\xd0\xff", 936), "中\uFFFD");
}

TEST(Containers, UnzipReplacesTheFolderAndWritesNothingOutsideIt) {
    const std::string root = scratchPath("root");
    replaceFile(root + "/audio/old", "stale");
    // Both escape entries would resolve to root/escape, one with slashes and one with backslashes.
    // The recursive listing of `root` below would reveal them and the absolute one.
    const std::string archive = pythonZip(
        concat("deflated a/b/曲.ogg=tune ../escape=x 'a\\..\\..\\escape=x' ", root, "/absolute=x empty/= z=2"));

    EXPECT_THAT(ZipUtil::Unzip(viewOf(archive), root + "/audio/"), ElementsAre("a/b/曲.ogg", "z"));
    EXPECT_THAT(listFiles(root, Depth::Recursive), ElementsAre("audio/a/b/曲.ogg", "audio/z"));
    EXPECT_EQ(readTextFile(root + "/audio/a/b/曲.ogg"), "tune");
    // The empty folder is created although the returned list names only files.
    EXPECT_TRUE(folderExists(root + "/audio/empty"));
}

TEST(Containers, APackageEntryThatCannotBeReadIsNull) {
    const std::string package = scratchPath("app.apk");
    // The replacement has the same length, so offsets stay right and only the stored checksum no
    // longer matches. This works because the entries are not compressed.
    replaceFile(package, replaceAll(pythonZip("stored good=fine empty= bad=whole"), "whole", "flaws"));
    EXPECT_EQ(textOf(LZMA::LoadFileFromAPK(package, "good")), "fine");
    EXPECT_EQ(LZMA::LoadFileFromAPK(package, "empty").size(), 0);
    // An empty entry loads as zero bytes yet counts as not existing.
    EXPECT_FALSE(LZMA::FileExistsInAPK(package, "empty"));
    EXPECT_FALSE(LZMA::LoadFileFromAPK(package, "bad"));
    EXPECT_FALSE(LZMA::LoadFileFromAPK(package, "missing"));
    EXPECT_LT(LZMA::GetFileLengthInAPK(scratchPath("none.apk"), "good"), 0);
}

TEST(Containers, FilePatchesAndScramblingRoundTrip) {
    const std::string before = scratchPath("before"), after = scratchPath("after"), patch = scratchPath("patch");
    const std::string rebuilt = scratchPath("rebuilt");
    replaceFile(before, noise(5000) + "aa" + noise(4000));
    replaceFile(after, noise(5000) + "aaa" + noise(4000));
    ASSERT_TRUE(LZMA::DiffFile(before, after, patch) && LZMA::PatchFile(before, patch, rebuilt));
    EXPECT_TRUE(readTextFile(rebuilt) == readTextFile(after));
    EXPECT_LT(fileSize(patch), 100);
    // A patch belongs to the file it was made from; applied to another it reports failure.
    EXPECT_FALSE(LZMA::PatchFile(after, patch, rebuilt));

    ASSERT_TRUE(LZMA::CompressFile(before, patch) && LZMA::DecompressFile(patch, rebuilt));
    EXPECT_TRUE(readTextFile(rebuilt) == readTextFile(before));

    const Bytes text = bytesOf("scrambled");
    // Works in place and is its own inverse: the second call restores the text.
    LZMA::EncOrDec(text);
    EXPECT_NE(textOf(text), "scrambled");
    LZMA::EncOrDec(text);
    EXPECT_EQ(textOf(text), "scrambled");
}

TEST(Aes, IsExchangedWithOpensslBothWays) {
    const std::string plain = "sixteen bytes :)";
    for (const std::string& key : {std::string(BuildSettings::configKey), noise(24), noise(32)}) {
        // The plain text fills one 16-byte block exactly, so padding adds a second and the cipher
        // has 32 bytes. The 31 bytes used below are therefore no whole number of blocks.
        const std::string cipher =
            filterThrough(concat("openssl enc -aes-", key.size() * 8, "-ecb -K ", toHex(viewOf(key))), plain);
        EXPECT_EQ(textOf(AESUtils::Encrypt(viewOf(plain), key)), cipher);
        EXPECT_EQ(textOf(AESUtils::Decrypt(viewOf(cipher), key)), plain);
        EXPECT_THROW(AESUtils::Decrypt(viewOf(cipher).first(31), key), FormatError);
        // Without a key argument, Decrypt skips six leading bytes and uses the configured key, so
        // this holds for that key alone.
        if (key == BuildSettings::configKey) {
            EXPECT_EQ(textOf(AESUtils::Decrypt(viewOf("header" + cipher))), plain);
        }
    }
    EXPECT_FALSE(AESUtils::Decrypt(viewOf(plain), ""));
    EXPECT_THROW(AESUtils::Encrypt(viewOf(plain), "short"), ArgumentError);
    EXPECT_THROW(AESUtils::Decrypt(viewOf("QVPKG")), FormatError);
}

TEST(SimpleMD5, AgreesWithMd5sumAroundEveryPaddingBoundary) {
    // Padding takes at least 9 bytes of a 64-byte block: 55 still fits in one block and 56 needs a
    // second, just as 119 and 120 differ one block later.
    for (const int size : {0, 1, 55, 56, 63, 64, 65, 119, 120, 1000}) {
        const std::string message = noise(size);
        const std::string expected = filterThrough("md5sum", message).substr(0, 32);
        EXPECT_EQ(SimpleMD5::md5(viewOf(message)), expected) << size;

        SimpleMD5 pieces;
        // Split at a third, so 1000 becomes 333 and 667, and a size of 1 begins with an empty
        // update.
        pieces.Update(viewOf(message), 0, size / 3);
        pieces.Update(viewOf(message), size / 3, size - size / 3);
        EXPECT_EQ(toHex(pieces.Final()), expected) << size;
    }
}

}  // namespace
}  // namespace hollin
