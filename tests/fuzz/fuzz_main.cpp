// libFuzzer's side of hollin-fuzz. HOLLIN_FUZZ_TARGET names the target.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "fuzz/targets.h"
#include "support/process_setup.h"

using namespace hollin;

namespace {

const FuzzTarget* chosenTarget = nullptr;

[[gnu::section("__libfuzzer_extra_counters")]] alignas(64) std::uint8_t blockCounters[1 << 17];

/// Puts an extreme in place of a number written as text, which changing single bytes would seldom do.
std::string withExtremeNumber(std::string text, std::minstd_rand& random) {
    constexpr std::string_view digits = "-.0123456789";
    constexpr std::string_view extremes[] = {"0",           "-1",   "65536", "1000000", "2147483647",
                                             "-2147483648", "3e38", "-3e38", "1e-38",   "1e300"};
    const std::size_t begin = text.find_first_of(digits, random() % (text.size() + 1));
    if (begin != text.npos) {
        text.replace(begin, text.find_first_not_of(digits, begin) - begin, extremes[random() % std::size(extremes)]);
    }
    return text;
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t largestSize);

/// GCC reports each block that is entered with a call that libFuzzer no longer takes, so the linker sends it here.
[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    ++blockCounters[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) / 4 % sizeof blockCounters];
}

// libFuzzer has no use for comparisons of floats.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("HOLLIN_FUZZ_TARGET");
    const auto found = std::ranges::find(fuzzTargets(), name ? name : "", &FuzzTarget::name);
    if (found == fuzzTargets().end()) {
        std::fputs("HOLLIN_FUZZ_TARGET must name a folder of tests/fuzz/corpus\n", stderr);
        std::exit(2);
    }
    chosenTarget = &*found;
    setUpProcess();
    std::atexit(tearDownProcess);
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t largestSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 3 == 0) {
        const std::string_view text = textOf({data, size});
        if (const std::string changed = withExtremeNumber(std::string(text), random); changed != text) {
            return changed.copy(reinterpret_cast<char*>(data), largestSize);
        }
    }
    return LLVMFuzzerMutate(data, size, largestSize);
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenTarget->run({data, size});
    return 0;
}

}  // extern "C"
