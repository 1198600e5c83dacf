#include "figures.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

#include "base/process_wide.h"
#include "base/text.h"
#include "support/process_setup.h"

namespace hollin {
namespace {

struct Benchmarks : std::map<std::string, void (*)()> {};

class BestTime : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
            }
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

std::FILE* table = stdout;

/// The client prints lines of its own, which do not belong in the table.
void reserveOutputForTable() {
    table = fdopen(dup(STDOUT_FILENO), "w");
    if (!table || !std::freopen("/dev/null", "w", stdout)) {
        std::exit(1);
    }
}

bool runInOwnProcess(void (*measure)()) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        reserveOutputForTable();
        setUpProcess();
        measure();
        tearDownProcess();
        std::exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Benchmark::Benchmark(std::string name, void (*measure)()) {
    processWide<Benchmarks>().emplace(std::move(name), measure);
}

void report(const std::string& figure, double measured, Goal goal) {
    const bool met = goal.isUpperLimit ? measured <= goal.limit : measured >= goal.limit;
    std::fprintf(table, "| %-76s | %8.2f | %s %-5g | %-6s |\n", figure.c_str(), measured,
                 goal.isUpperLimit ? "<=" : ">=", goal.limit, met ? "met" : "MISSED");
    std::fflush(table);
}

double secondsPerCall(const Action& work) {
    const auto loop = [&](benchmark::State& state) {
        while (state.KeepRunning()) {
            work();
        }
    };
    benchmark::RegisterBenchmark("work", loop)->UseRealTime()->MinTime(0.1)->Repetitions(5);
    BestTime best;
    benchmark::RunSpecifiedBenchmarks(&best);
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

}  // namespace hollin

/// Runs every benchmark, or those whose names contain the argument.
int main(int argumentCount, char** arguments) {
    using namespace hollin;
    benchmark::Initialize(&argumentCount, arguments);
    const std::string_view filter = argumentCount > 1 ? arguments[1] : "";

    std::printf("| %-76s | %8s | %-8s | %-6s |\n|---|---|---|---|\n", "Figure", "Measured", "Goal", "");
    int failures = 0;
    for (const auto& [name, measure] : processWide<Benchmarks>()) {
        if (contains(name, filter) && !runInOwnProcess(measure)) {
            std::fprintf(stderr, "the benchmark \"%s\" failed\n", name.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
