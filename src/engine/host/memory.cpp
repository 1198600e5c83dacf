/*
 * Reads the process's resident memory, which the system counts in pages, and gives unused memory
 * back.
 */
#include "engine/host/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/assets/resources.h"

namespace hollin {

std::int64_t Memory::totalReservedBytes() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return pretendedBytes.value_or(residentPages * sysconf(_SC_PAGESIZE));
}

void Memory::releaseUnused() {
    // Unloading comes first, so that the trim can return what it freed.
    Resources::unloadUnusedAssets();
    malloc_trim(0);
}

}  // namespace hollin
