#include "patches/package_head.h"

#include "data/aes_utils.h"
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "patches/patch_run.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

const char* reasonOf(int status) {
    switch (status) {
        case PatchStatus::NeedsPassword:
            return "补丁包需要密码";
        case PatchStatus::WrongPassword:
            return "补丁包密码错误";
        default:
            return "补丁包版本不匹配";
    }
}

/// Runs one stage of the reading, for whose errors `status` stands.
template <class Stage>
auto failingAs(int status, int version, Stage stage) {
    try {
        return stage();
    } catch (const HeadError&) {
        throw;
    } catch (const Error&) {
        throw HeadError(status, version);
    }
}

void readIndex(ByteStream& index, PackageHead& head) {
    for (int left = readCount(index); left > 0; --left) {
        head.files.push_back({index.readString(), index.readString(), readCount(index), readCount(index)});
    }
    for (int left = readCount(index); left > 0; --left) {
        const std::string sprite = index.readString();
        head.sprites[sprite].push_back(index.readString());
    }
}

void readPlain(const Bytes& blob, PackageHead& head) {
    ByteStream index(unwrapped(blob, "the head"));
    if (const int innerVersion = index.readShort(); innerVersion != 0) {
        throw HeadError(PatchStatus::WrongInnerVersion, innerVersion);
    }
    readIndex(index, head);
}

void readEncrypted(const Bytes& blob, const std::string& password, PackageHead& head) {
    if (password.empty()) {
        throw HeadError(PatchStatus::NeedsPassword, head.version);
    }
    // One wrong key in 256 leaves valid padding, so only an index that parses proves the password.
    failingAs(PatchStatus::WrongPassword, head.version, [&] {
        ByteStream index(unwrapped(AESUtils::Decrypt(blob, PackageHead::keyOf(password)), "the head"));
        readIndex(index, head);
    });
}

}  // namespace

HeadError::HeadError(int failure, int shownVersion)
    : FormatError(concat(reasonOf(failure), "：version=", shownVersion)), status(failure), version(shownVersion) {}

PackageHead PackageHead::read(const Bytes& beginning, const std::string& password) {
    PackageHead head;
    head.version = beginning.empty() ? 0 : beginning[0];
    if (head.version > 1) {
        throw HeadError(PatchStatus::UnreadableHead, head.version);
    }
    failingAs(PatchStatus::UnreadableHead, head.version, [&] {
        ByteStream stream(beginning);
        // The 0 of version 0 is also the top byte of the length.
        stream.skilBytes(head.version);
        const Bytes blob = stream.readBytes();
        head.size = stream.getReaderIndex();
        if (head.version == 0) {
            readPlain(blob, head);
        } else {
            readEncrypted(blob, password, head);
        }
    });
    return head;
}

std::string PackageHead::keyOf(const std::string& password) {
    return SimpleMD5::md5(viewOf(password));
}

}  // namespace hollin
