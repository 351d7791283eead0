#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tolvane::cli {

// How run leaves the page and its rows at the end: freed, or left to the process's exit, which
// takes the memory back at once (freeing a large page's tree and rows piece by piece costs about a
// tenth of a command's time).
enum class Teardown { Free, LeaveToProcessExit };

// Runs one command of the command-line tool. args holds the arguments after the program name;
// programPath is the tool's own file, beside which the program's settings file lies. Returns the
// exit code: 0 success, 1 usage error (usage text on err), 2 a file that cannot be read (message
// naming the file and the reason on err).
int run(const std::vector<std::string>& args, const std::string& programPath, std::ostream& out,
        std::ostream& err, Teardown teardown = Teardown::Free);

}  // namespace tolvane::cli
