/*
 * Runs all tests between the process's setup and teardown, and returns their status.
 */
#include <gmock/gmock.h>

#include "support/process_setup.h"

int main(int argumentCount, char** arguments) {
    testing::InitGoogleMock(&argumentCount, arguments);
    hollin::setUpProcess();
    const int status = RUN_ALL_TESTS();
    hollin::tearDownProcess();
    return status;
}
