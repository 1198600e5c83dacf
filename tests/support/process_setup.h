#pragma once

namespace hollin {

/// Every test and benchmark starts headless and on the stepped clock, with every class described and with empty
/// application and user folders of its own.
void setUpProcess();
void tearDownProcess();

}  // namespace hollin
