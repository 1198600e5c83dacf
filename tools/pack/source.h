#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/callback.h"

namespace hollin::pack {

/// A game's source folder. Names are relative to it; files and folders whose names begin with "." are not seen.
class Source {
public:
    explicit Source(std::string root) : root_(std::move(root)) {}

    /// Everything below `folder`, relative to it and sorted; nothing when it does not exist.
    std::vector<std::string> files(const std::string& folder) const;
    std::vector<std::string> folders(const std::string& folder) const;

    bool has(const std::string& name) const;
    Bytes read(const std::string& name) const;

    /// `read` for a file that loads as an asset. One of the JSON kinds must parse.
    Bytes readAsset(const std::string& name) const;

    /// Trimmed, without empty lines and "#" comments.
    std::vector<std::string> readLines(const std::string& name) const;

    std::string pathOf(const std::string& name) const;

    /// Ends the run with an error that names the file and the reason.
    [[noreturn]] void fail(const std::string& name, const std::string& reason) const;

    /// Runs `work`, and fails with the name of the file when it throws.
    void blaming(const std::string& name, const Action& work) const;

private:
    std::string root_;
};

}  // namespace hollin::pack
