/*
 * Reads zip entries through libzip, from a file on disk or from bytes held in memory. Both
 * constructors throw unless an archive was opened, so the other methods use the handle without a
 * check. A missing entry gives an empty result, while damage goes through fail(), which puts the
 * archive's name into the error.
 */
#include "engine/assets/zip_archive.h"

#include <zip.h>

#include "base/files.h"
#include "base/format.h"
#include "base/scope_exit.h"

namespace hollin {
namespace {

constexpr std::int64_t largestEntry = 1 << 30;
constexpr std::size_t readBlock = 1 << 18;

/// Takes over `source`. On failure it gives null and says why in `reason`.
zip* openSource(auto makeSource, std::string& reason) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit release([&] { zip_error_fini(&error); });
    zip_source_t* source = makeSource(&error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // libzip takes over the source only when the open succeeds, so after a failure it is freed
        // here. The reason is copied next, because its text belongs to `error`, which is released
        // on return.
        zip_source_free(source);
        reason = zip_error_strerror(&error);
    }
    return archive;
}

}  // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

ZipArchive::ZipArchive(const std::string& path) : name_(path) {
    std::string reason = "no such file";
    if (fileExists(path)) {
        archive_.reset(
            openSource([&](auto* error) { return zip_source_file_create(path.c_str(), 0, -1, error); }, reason));
    }
    if (!archive_) {
        fail(reason);
    }
}

ZipArchive::ZipArchive(Bytes content, std::string name) : name_(std::move(name)), content_(std::move(content)) {
    std::string reason = "it is empty";
    if (!content_.isNullOrEmpty()) {
        // With the 0 below, libzip neither copies nor frees these bytes, so `content_` must
        // outlive the archive. The member order sees to that: `archive_` is declared last and
        // destroyed first.
        const ByteView view = content_;
        archive_.reset(openSource(
            [&](auto* error) { return zip_source_buffer_create(view.data(), view.size(), 0, error); }, reason));
    }
    if (!archive_) {
        fail(reason);
    }
}

void ZipArchive::fail(const std::string& reason) const {
    throw IoError(concat("cannot read the archive \"", name_, "\": ", reason));
}

std::vector<std::string> ZipArchive::entryNames() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive_.get(), 0); i < count; ++i) {
        const char* name = zip_get_name(archive_.get(), i, ZIP_FL_ENC_GUESS);
        if (name && !std::string_view(name).ends_with('/')) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::optional<std::int64_t> ZipArchive::sizeOf(const std::string& entry) const {
    zip_stat_t status;
    // c_str() ends at the first NUL, so without this test "a\0b" would find the entry "a".
    if (entry.find('\0') != std::string::npos || zip_stat(archive_.get(), entry.c_str(), 0, &status) != 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(status.size);
}

Bytes ZipArchive::read(const std::string& entry) const {
    const std::optional<std::int64_t> size = sizeOf(entry);
    if (!size) {
        return nullptr;
    }
    // A size of 2^63 or more turns negative in the cast to a signed number.
    if (*size < 0 || *size > largestEntry) {
        fail(entry + " is too large");
    }
    zip_file_t* file = zip_fopen(archive_.get(), entry.c_str(), 0);
    if (!file) {
        fail(concat(entry, ": ", zip_strerror(archive_.get())));
    }
    const ScopeExit close([&] { zip_fclose(file); });

    // The stated size is only a claim, so memory is taken as the data arrives. The read that finds the end is the one
    // that checks the CRC.
    std::vector<std::uint8_t> content;
    // Up to one byte more than stated is asked for, to expose an entry that is too long. With a
    // stated size of 10, the first read asks for 11: if 10 arrive, the next read asks for 1 and
    // gets 0, which ends the loop; if 11 arrive, the loop ends and the check below fails.
    for (zip_int64_t count = 1; count > 0 && std::ssize(content) <= *size;) {
        const std::size_t filled = content.size();
        content.resize(filled + std::min<std::size_t>(readBlock, *size - filled + 1));
        count = zip_fread(file, content.data() + filled, content.size() - filled);
        if (count < 0) {
            fail(concat(entry, ": ", zip_file_strerror(file)));
        }
        content.resize(filled + count);
    }
    if (std::ssize(content) != *size) {
        fail(entry + " is not of its stated size");
    }
    return content;
}

}  // namespace hollin
