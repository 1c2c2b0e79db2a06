#!/usr/bin/env python3
"""Counts the instructions TRegExp takes per run of each workload, under
callgrind, for one regex_instructions binary or two side by side.

Usage: run_instructions.py path/to/regex_instructions [path/to/other]

Each (workload, mode) runs in its own process; only MeasuredRuns is counted,
and the count is divided by its number of runs. Unlike times, the counts do not
depend on the load of the machine; with two binaries the last column is
other / first."""
import concurrent.futures
import re
import subprocess
import sys

MODES = ["search", "compile+search"]


def count(binary, index, mode):
    proc = subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=MeasuredRuns",
                           "--callgrind-out-file=/dev/null", binary, str(index), mode],
                          capture_output=True, text=True, check=True)
    line = proc.stdout.split()
    runs = int(line[-1].split("=")[1])
    collected = int(re.search(r"Collected : (\d+)", proc.stderr).group(1))
    return line[0], collected / runs


def workload_count(binary):
    usage = subprocess.run([binary], capture_output=True, text=True).stderr
    return int(re.search(r"0\.\.(\d+)", usage).group(1)) + 1


def main():
    binaries = sys.argv[1:3]
    if not binaries:
        sys.exit(__doc__)
    n = workload_count(binaries[0])
    for mode in MODES:
        print("\n### %s: instructions per run\n" % mode)
        if len(binaries) == 2:
            print("| workload | before | after | after / before |\n|---|---|---|---|")
        else:
            print("| workload | instructions |\n|---|---|")
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            jobs = [[pool.submit(count, b, i, mode) for b in binaries] for i in range(n)]
            for row in jobs:
                results = [j.result() for j in row]
                cells = ["%.0f" % r[1] for r in results]
                if len(results) == 2:
                    cells.append("%.3f" % (results[1][1] / results[0][1]))
                print("| `%s` | %s |" % (results[0][0].replace("|", "\\|"), " | ".join(cells)))


if __name__ == "__main__":
    main()
