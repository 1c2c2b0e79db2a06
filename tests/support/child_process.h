// Runs a program as a child process for end-to-end tests of the command lines.
#pragma once

#include <string>
#include <vector>

namespace test_support {

struct ChildRun {
    int status = -1;  // exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs program with args (not counting argv[0]), feeding input on its standard
// input, and collects its exit status, standard output and standard error.
ChildRun RunChild(const std::string& program, std::vector<std::string> args,
                  const std::string& input = "");

// The whole contents of a file, empty when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace test_support
