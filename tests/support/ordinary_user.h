// Runs a piece of a test as an ordinary user: permission bits do not stop root,
// so a test of a write-protected file or folder is only real without it.
#pragma once

#include <functional>
#include <string>

namespace test_support {

// The user and group the piece runs as when the test runs as root: nobody.
inline constexpr unsigned kOrdinaryUser = 65534;

// Gives path and everything under it to the ordinary user (when root).
void GiveToOrdinaryUser(const std::string& path);

// Runs piece in a child process as the ordinary user when the test runs as root,
// else in this process; returns piece's result (false when the child could not
// run it). piece must report through its result, not through gtest assertions.
bool AsOrdinaryUser(const std::function<bool()>& piece);

}  // namespace test_support
