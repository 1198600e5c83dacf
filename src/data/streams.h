#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "base/bytes.h"

namespace hollin {

/// Bytes that are read or written in sequence, from one position. Using a closed stream is a StateError.
class Stream {
public:
    virtual ~Stream() = default;

    /// The next `count` bytes, or as many as there still are.
    virtual std::vector<std::uint8_t> read(std::size_t count) = 0;
    virtual void write(ByteView bytes) = 0;
    virtual void rewind() = 0;
    virtual void close() = 0;
};

class MemoryStream final : public Stream {
public:
    MemoryStream() = default;

    /// Starts at the beginning of the array, which it shares and never changes: it can only be read.
    explicit MemoryStream(Bytes content) : content_(std::move(content)), isWritable_(false) {}

    std::vector<std::uint8_t> read(std::size_t count) override;
    void write(ByteView bytes) override;
    void rewind() override;
    void close() override { isClosed_ = true; }

    /// A copy of the whole content, also after `close`.
    Bytes toArray() const { return copyOf(content_); }

private:
    void checkOpen() const;

    Bytes content_ = Bytes::ofLength(0);
    std::size_t position_ = 0;
    bool isWritable_ = true;
    bool isClosed_ = false;
};

/// An existing file, open for reading and writing from its start. Every failure is an IoError.
class FileStream final : public Stream {
public:
    explicit FileStream(std::string path);

    std::vector<std::uint8_t> read(std::size_t count) override;
    void write(ByteView bytes) override;
    void rewind() override;
    void close() override { file_.reset(); }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::FILE* openFile() const;

    std::string path_;
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace hollin
