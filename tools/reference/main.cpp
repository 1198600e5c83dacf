#include <cstdio>
#include <exception>

#include "app/descriptions.h"
#include "binding/reference_page.h"

// Writes the reference of the script interface to standard output. It describes every class as the client does,
// and opens no window.
int main() {
    try {
        hollin::describeEverything();
        const std::string page = hollin::referencePage();
        std::fwrite(page.data(), 1, page.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hollin-reference: %s\n", error.what());
        return 1;
    }
}
