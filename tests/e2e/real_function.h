#pragma once

#include <dlfcn.h>

// In a preloaded library, the function of that name which it stands in front of.
#define REAL(function)               \
    ((union {                        \
         void* address;              \
         __typeof__(function)* call; \
     }){dlsym(RTLD_NEXT, #function)} \
         .call)
