/*
 * Runs other programs and reads their output through C streams. `runCommand` waits for a shell
 * command to finish, while `PythonPeer` keeps a process alive between two pipes, one line out and
 * one line back. Both read with `readUntil`, which takes the end character off the stream but
 * leaves it out of the text.
 */
#include "support/programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/paths.h"

namespace hollin {
namespace {

std::string readUntil(std::FILE* stream, int end) {
    std::string text;
    for (int c = std::fgetc(stream); c != EOF && c != end; c = std::fgetc(stream)) {
        text += static_cast<char>(c);
    }
    return text;
}

}  // namespace

std::string testsPath(std::string_view name) {
    return joinPath(HOLLIN_TESTS_DIR, name);
}

std::string runCommand(const std::string& command) {
    std::FILE* pipe = &required(popen(command.c_str(), "re"), "the shell");
    // Read to the end before `pclose`, or a command with much output could block on a full pipe.
    const std::string output = readUntil(pipe, EOF);
    if (pclose(pipe) != 0) {
        throw IoError("failed: " + command + "\n" + output);
    }
    return output;
}

PythonPeer::PythonPeer(const std::string& module, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"env", "PYTHONPATH=" + testsPath(""), "python3", "-Bum", "peers." + module};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    // The pointers lead into `words`, which must not change until the spawn.
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);

    int toPeer[2];
    int fromPeer[2];
    // Close-on-exec keeps this side's pipe ends out of the peer. If the peer held the write end of
    // its own input, closing `input_` would never end it. The copies made by dup2 do stay open.
    if (pipe2(toPeer, O_CLOEXEC) != 0 || pipe2(fromPeer, O_CLOEXEC) != 0) {
        throw IoError("no pipe for the peer");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toPeer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromPeer[1], STDOUT_FILENO);
    const int failure = posix_spawnp(&process_, "env", &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toPeer[0]);
    // With this end left open here, reading would not reach the end of file once the peer is gone.
    close(fromPeer[1]);
    if (failure != 0) {
        throw IoError("cannot start the peer " + module);
    }
    input_ = fdopen(toPeer[1], "w");
    output_ = fdopen(fromPeer[0], "r");
}

PythonPeer::~PythonPeer() {
    // Closing the input comes first, since the wait lasts until the peer exits.
    std::fclose(input_);
    waitpid(process_, nullptr, 0);
    std::fclose(output_);
}

std::string PythonPeer::readLine() {
    std::string line = readUntil(output_, '\n');
    // A last line without its newline also counts as the end.
    if (std::feof(output_)) {
        throw IoError("the peer has ended");
    }
    return line;
}

std::string PythonPeer::ask(const std::string& line) {
    std::fputs((line + "\n").c_str(), input_);
    // Without the flush the line could stay in the buffer, and both sides would wait for each
    // other.
    std::fflush(input_);
    return readLine();
}

}  // namespace hollin
