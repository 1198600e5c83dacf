#include <cstdio>
#include <exception>

#include "app/descriptions.h"
#include "binding/reference_page.h"

// Writes the reference of the script interface to standard output. It describes every class as the client does,
// and opens no window. It refuses while any parameter that the page shows has no name.
int main() {
    try {
        hollin::describeEverything();
        const std::vector<std::string> unnamed = hollin::unnamedParameters();
        if (!unnamed.empty()) {
            std::fprintf(stderr, "hollin-reference: writes no page while a parameter has no name:\n");
            for (const std::string& fault : unnamed) {
                std::fprintf(stderr, "  %s\n", fault.c_str());
            }
            return 1;
        }
        const std::string page = hollin::referencePage();
        std::fwrite(page.data(), 1, page.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hollin-reference: %s\n", error.what());
        return 1;
    }
}
