#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace hollin {

/// A path inside the tests' source folder.
std::string testsPath(std::string_view name);

/// Runs a shell command and gives what it printed. Throws when it fails.
std::string runCommand(const std::string& command);

/// A Python program of tests/peers that talks in lines over its standard input and output. Closing its input ends it.
class PythonPeer {
public:
    explicit PythonPeer(const std::string& module, const std::vector<std::string>& arguments = {});
    PythonPeer(const PythonPeer&) = delete;
    ~PythonPeer();

    std::string readLine();

    /// Sends a line and reads the answer.
    std::string ask(const std::string& line);

private:
    int process_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};

}  // namespace hollin
