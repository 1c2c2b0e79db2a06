// The workloads TRegExp is measured on: patterns with 4095-byte subjects
// (English-like text, runs of one letter, subjects built against the
// prefilters) and one short subject.
#pragma once

#include <string>
#include <vector>

namespace regex_bench {

struct Workload {
    std::string name;
    std::string pattern;
    std::string subject;
};

std::vector<Workload> Workloads();

}  // namespace regex_bench
