/*
 * Replays the stored inputs of each fuzz target as a parameterised test, one instance for each
 * entry of fuzzTargets(). The start of a file's name decides the check: a seed must be read
 * without an error, thrown or logged, while another input only has to get through run.
 */
#include "base/files.h"
#include "base/paths.h"
#include "fuzz/targets.h"
#include "support/helpers.h"
#include "support/programs.h"

namespace hollin {

// GoogleTest finds this by argument-dependent lookup and so reports a target by its name, not as
// raw bytes.
void PrintTo(const FuzzTarget& target, std::ostream* stream) {
    *stream << target.name;
}

namespace {

class FuzzCorpus : public testing::TestWithParam<FuzzTarget> {};

// Any other input once brought the client down, and has only to be survived.
TEST_P(FuzzCorpus, SeedsAreAcceptedAndFindingsSurvived) {
    const std::string folder = joinPath(testsPath("fuzz/corpus"), GetParam().name);
    const std::vector<std::string> names = listFiles(folder);
    // Without a seed in the folder, the loop below could pass without proving that the target
    // accepts anything.
    EXPECT_THAT(names, Contains(testing::StartsWith("seed")));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Bytes input = readFile(joinPath(folder, name));
        if (name.starts_with("seed")) {
            const LogRecorder log;
            // Calls read and not run, because run swallows an Error and a refused seed would go
            // unnoticed.
            EXPECT_EQ(errorOf([&] { GetParam().read(input); }), "no error");
            EXPECT_THAT(log.errors(), IsEmpty());
        } else {
            GetParam().run(input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCorpus, testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()));

}  // namespace
}  // namespace hollin
