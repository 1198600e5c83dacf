#include "figures.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/format.h"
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

/// What came of one benchmark. Its standard error, which holds the client's log, is kept apart until the table is
/// whole: on a terminal the two would mix.
struct Outcome {
    std::string name;
    bool passed = false;
    std::string log;
};

/// The client prints lines of its own, which do not belong in the table.
void reserveOutputForTable(std::FILE* log) {
    table = fdopen(dup(STDOUT_FILENO), "w");
    if (!table || !std::freopen("/dev/null", "w", stdout) || dup2(fileno(log), STDERR_FILENO) < 0) {
        std::exit(1);
    }
}

std::string contentOf(std::FILE* file) {
    std::string content;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        content.append(buffer, count);
    }
    return content;
}

Outcome runInOwnProcess(const std::string& name, void (*measure)()) {
    std::FILE* log = std::tmpfile();
    if (!log) {
        std::perror("hollin-bench: no file for the log");
        std::exit(1);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        reserveOutputForTable(log);
        setUpProcess();
        measure();
        tearDownProcess();
        std::exit(0);
    }
    int status = 0;
    const bool passed = waitpid(child, &status, 0) == child && status == 0;
    Outcome outcome{name, passed, contentOf(log)};
    std::fclose(log);
    return outcome;
}

/// A record of the engine log begins a line with its type in brackets.
bool logsAnError(const std::string& log) {
    for (const std::string_view type : {"[Error]", "[Exception]", "[Assert]"}) {
        if (log.starts_with(type) || contains(log, concat("\n", type))) {
            return true;
        }
    }
    return false;
}

/// The log of a benchmark that went well and logged no error says nothing about the figures, so it is left out.
void showLogAfterTable(const Outcome& outcome) {
    if (!outcome.passed || logsAnError(outcome.log)) {
        std::fprintf(stderr, "\nThe log of the benchmark \"%s\":\n%s", outcome.name.c_str(), outcome.log.c_str());
    }
    if (!outcome.passed) {
        std::fprintf(stderr, "the benchmark \"%s\" failed\n", outcome.name.c_str());
    }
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
    // Named, so that a filter that the library takes from its environment cannot leave the loop out.
    benchmark::RunSpecifiedBenchmarks(&best, "^work");
    benchmark::ClearRegisteredBenchmarks();
    if (!std::isfinite(best.seconds)) {
        // Without a time the figure is infinite or not a number, and its row would pass for a measurement.
        std::fprintf(stderr, "hollin-bench: the library measured no time for a call\n");
        std::exit(1);
    }
    return best.seconds;
}

namespace {

constexpr char usage[] = R"(usage: hollin-bench [NAME]

Measures the client's speed and memory, each benchmark in a process of its own, and prints a table on standard
output: a row for each figure, with the value measured, its goal, and "met" or "MISSED". A time is a ratio to a
baseline measured in the same run. With NAME it runs only the benchmarks whose names contain NAME; quote a name
with spaces: hollin-bench "sample crowd". The client's log follows the table on standard error, for a benchmark
that failed or logged an error. The exit status is 1 when a benchmark failed, and 2 for arguments that it does
not take.

The benchmarks:
)";

/// One indented line for each benchmark that is registered.
std::string namesOfBenchmarks() {
    std::string names;
    for (const auto& entry : processWide<Benchmarks>()) {
        names += concat(names.empty() ? "" : "\n", "  ", entry.first);
    }
    return names;
}

[[noreturn]] void refuseArguments(const std::string& problem) {
    std::fprintf(stderr, "hollin-bench: %s\n", problem.c_str());
    std::exit(2);
}

/// The part of the names that picks the benchmarks to run: "" for all. Leaves the process for --help and for
/// arguments that it does not take.
std::string chosenNamePart(const std::vector<std::string_view>& words) {
    if (std::ranges::find(words, "--help") != words.end() || std::ranges::find(words, "-h") != words.end()) {
        std::printf("%s%s\n", usage, namesOfBenchmarks().c_str());
        std::exit(0);
    }
    if (words.size() > 1) {
        refuseArguments("more than one name; see hollin-bench --help");
    }
    if (words.empty()) {
        return "";
    }
    if (words[0].starts_with("-")) {
        refuseArguments(concat("unknown option \"", words[0], "\"; see hollin-bench --help"));
    }
    return std::string(words[0]);
}

}  // namespace
}  // namespace hollin

int main(int argumentCount, char** arguments) {
    using namespace hollin;
    const std::string namePart = chosenNamePart({arguments + 1, arguments + argumentCount});
    std::vector<std::pair<std::string, void (*)()>> chosen;
    for (const auto& [name, measure] : processWide<Benchmarks>()) {
        if (contains(name, namePart)) {
            chosen.emplace_back(name, measure);
        }
    }
    if (chosen.empty()) {
        refuseArguments(
            concat("no benchmark's name contains \"", namePart, "\"; the benchmarks are:\n", namesOfBenchmarks()));
    }
    // The library's own flags would change what a figure measures, so it is given none of the arguments.
    int libraryArgumentCount = 1;
    benchmark::Initialize(&libraryArgumentCount, arguments);

    std::printf("| %-76s | %8s | %-8s | %-6s |\n|---|---|---|---|\n", "Figure", "Measured", "Goal", "");
    std::vector<Outcome> outcomes;
    for (const auto& [name, measure] : chosen) {
        outcomes.push_back(runInOwnProcess(name, measure));
    }
    std::fflush(stdout);
    int failures = 0;
    for (const Outcome& outcome : outcomes) {
        showLogAfterTable(outcome);
        failures += outcome.passed ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
