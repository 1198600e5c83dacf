// Preloaded into the client, this kills it at the KILL_AT-th change to the file system below KILL_FOLDER, as a phone
// would. A write is torn in half; any other change is not made. With KILL_AT 0 it kills nothing, and with CHANGE_LOG
// it appends a line for each change to that file: its number, its kind and its path.

#define _GNU_SOURCE
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "real_function.h"

static atomic_int changes;

static void logChange(int number, const char* kind, const char* path) {
    const char* log = getenv("CHANGE_LOG");
    if (log == NULL) {
        return;
    }
    char line[PATH_MAX + 64];
    const int length = snprintf(line, sizeof line, "%d %s %s\n", number, kind, path);
    // One write of an appending descriptor keeps the lines of several threads whole.
    const int descriptor = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    REAL(write)(descriptor, line, length);
    close(descriptor);
}

static bool isFatalPath(const char* kind, const char* path) {
    const char* folder = getenv("KILL_FOLDER");
    if (strncmp(path, folder, strlen(folder)) != 0) {
        return false;
    }
    const int number = ++changes;
    logChange(number, kind, path);
    return number == atoi(getenv("KILL_AT"));
}

static bool isFatalDescriptor(const char* kind, int descriptor) {
    char link[32];
    char path[PATH_MAX] = "";
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    return readlink(link, path, sizeof path - 1) > 0 && isFatalPath(kind, path);
}

static void dieIf(bool isFatal) {
    if (isFatal) {
        raise(SIGKILL);
    }
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    const bool isFatal = isFatalDescriptor("write", descriptor);
    const ssize_t written = REAL(write)(descriptor, bytes, isFatal ? count / 2 : count);
    dieIf(isFatal);
    return written;
}

int rename(const char* from, const char* to) {
    dieIf(isFatalPath("rename", to));
    return REAL(rename)(from, to);
}

int mkdir(const char* path, mode_t mode) {
    dieIf(isFatalPath("mkdir", path));
    return REAL(mkdir)(path, mode);
}

int unlink(const char* path) {
    dieIf(isFatalPath("unlink", path));
    return REAL(unlink)(path);
}

int unlinkat(int folder, const char* path, int flags) {
    dieIf(folder == AT_FDCWD ? isFatalPath("unlinkat", path) : isFatalDescriptor("unlinkat", folder));
    return REAL(unlinkat)(folder, path, flags);
}

int remove(const char* path) {
    dieIf(isFatalPath("remove", path));
    return REAL(remove)(path);
}
