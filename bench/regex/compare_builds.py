#!/usr/bin/env python3
"""Times TRegExp's workloads in two regex_bench builds, taking turns, and prints
the median processor time of each with their ratio.

Usage: compare_builds.py path/to/old/regex_bench path/to/new/regex_bench [rounds]

Workload by workload, each round runs its TRegExp benchmarks (both modes) in
the old build, then in the new one, for at least 0.1 s each; the figure is the
median over the rounds (5 unless given). Taking turns this closely spreads a
change in the machine's load over both builds alike; what is left of it shows
as noise of a few per cent to tens of per cent on a shared machine."""
import json
import statistics
import subprocess
import sys


def workloads(binary):
    out = subprocess.run([binary, "--benchmark_list_tests"], capture_output=True, text=True,
                         check=True).stdout
    return [line.split("/")[0] for line in out.splitlines() if "/TRegExp/compile+search" in line]


def run(binary, workload):
    out = subprocess.run([binary, "--benchmark_filter=^%s/TRegExp/" % workload,
                          "--benchmark_min_time=0.1", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    return {(b["label"], b["name"].split("/")[2]): b["cpu_time"]
            for b in json.loads(out)["benchmarks"]}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    old, new = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    samples = [{}, {}]
    for workload in workloads(old):
        for _ in range(rounds):
            for k, binary in enumerate((old, new)):
                for key, value in run(binary, workload).items():
                    samples[k].setdefault(key, []).append(value)
    for mode in ("search", "compile+search"):
        print("\n### %s: median processor time (us)\n" % mode)
        print("| workload | before | after | after / before |\n|---|---|---|---|")
        for (label, m), values in samples[0].items():
            if m != mode:
                continue
            before = statistics.median(values)
            after = statistics.median(samples[1][(label, m)])
            print("| `%s` | %.3f | %.3f | %.2f |" % (label.replace("|", "\\|"), before, after,
                                                     after / before))


if __name__ == "__main__":
    main()
