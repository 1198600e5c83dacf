/*
 * Replaces the global operator new with one that counts on a thread-local counter, so
 * allocationsOf is the difference across the work.
 */
#include <cstdlib>
#include <new>

#include "figures.h"

namespace {

thread_local long allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for zero bytes.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

long hollin::allocationsOf(const Action& work) {
    const long before = allocationCount;
    work();
    return allocationCount - before;
}
