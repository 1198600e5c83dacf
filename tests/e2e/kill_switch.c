// Preloaded into the client, this kills it at the KILL_AT-th change to the file system below KILL_FOLDER, as a phone
// would. A write is torn in half; any other change is not made.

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

static bool isFatalPath(const char* path) {
    const char* folder = getenv("KILL_FOLDER");
    return strncmp(path, folder, strlen(folder)) == 0 && ++changes == atoi(getenv("KILL_AT"));
}

static bool isFatalDescriptor(int descriptor) {
    char link[32];
    char path[PATH_MAX] = "";
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    return readlink(link, path, sizeof path - 1) > 0 && isFatalPath(path);
}

static void dieIf(bool isFatal) {
    if (isFatal) {
        raise(SIGKILL);
    }
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    const bool isFatal = isFatalDescriptor(descriptor);
    const ssize_t written = REAL(write)(descriptor, bytes, isFatal ? count / 2 : count);
    dieIf(isFatal);
    return written;
}

int rename(const char* from, const char* to) {
    dieIf(isFatalPath(to));
    return REAL(rename)(from, to);
}

int mkdir(const char* path, mode_t mode) {
    dieIf(isFatalPath(path));
    return REAL(mkdir)(path, mode);
}

int unlink(const char* path) {
    dieIf(isFatalPath(path));
    return REAL(unlink)(path);
}

int unlinkat(int folder, const char* path, int flags) {
    dieIf(folder == AT_FDCWD ? isFatalPath(path) : isFatalDescriptor(folder));
    return REAL(unlinkat)(folder, path, flags);
}

int remove(const char* path) {
    dieIf(isFatalPath(path));
    return REAL(remove)(path);
}
