#pragma once

#include <ostream>

namespace kirobu {

// kirobu-cli as a function, so tests can run it in-process. Returns the process exit code:
// 0 success, 1 a refused input or failed file operation, 2 a usage error.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace kirobu
