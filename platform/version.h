// The project's version, one for every program: CMake's project(VERSION), which
// only version.cpp is compiled with.
#pragma once

namespace version {

// "MAJOR.MINOR" as the project states it, e.g. "0.1".
const char* text();

// The licence lines that --version prints after the program's name and version,
// each ending in a line end.
const char* licence();

}  // namespace version
