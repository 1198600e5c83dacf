#include "data/my_binary_writer.h"

#include "base/text.h"
#include "data/size_limits.h"

namespace hollin {

void MyBinaryWriter::WriteUTF(std::string_view text) {
    const std::string encoded = checkedShortText(text);
    WriteShort(static_cast<int>(encoded.size()));
    Write(viewOf(encoded));
}

void MyBinaryWriter::WriteBigUTF(std::string_view text) {
    WriteBytes(viewOf(toValidUtf8(text)));
}

void MyBinaryWriter::WriteBytes(ByteView bytes) {
    WriteInt(static_cast<int>(bytes.size()));
    Write(bytes);
}

}  // namespace hollin
