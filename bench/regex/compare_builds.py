#!/usr/bin/env python3
"""Times TRegExp's workloads in two regex_bench builds, taking turns, and prints
the median processor time of each with their ratio.

Usage: compare_builds.py path/to/old/regex_bench path/to/new/regex_bench [rounds]

Each round runs every TRegExp benchmark (both modes) in the old build, then
in the new one, three repetitions of at least 0.1 s each; the figure is the
median over all rounds and repetitions. Taking turns spreads a change in the
machine's load over both builds alike; what is left of it shows as noise of a
few per cent to tens of per cent on a shared machine."""
import json
import statistics
import subprocess
import sys


def run(binary):
    out = subprocess.run([binary, "--benchmark_filter=/TRegExp/", "--benchmark_min_time=0.1",
                          "--benchmark_repetitions=3", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        times.setdefault((b["label"], b["name"].split("/")[2]), []).append(b["cpu_time"])
    return times


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    old, new = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    samples = [{}, {}]
    for _ in range(rounds):
        for k, binary in enumerate((old, new)):
            for key, values in run(binary).items():
                samples[k].setdefault(key, []).extend(values)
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
