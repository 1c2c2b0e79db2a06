#!/usr/bin/env python3
"""Runs regex_bench one (workload, engine) pair per process, with a time limit,
and prints how many times longer each peer takes than TRegExp.

Usage: run_ratios.py path/to/regex_bench [seconds-per-pair [repetitions]]

Times are processor times, the median of the repetitions: on a machine shared
with other work, wall-clock times stretch unevenly. For the same reason the
limit is one of processor time too (seconds-per-pair for each repetition): a
pair that spends it without finishing is reported as "stall". A wall-clock
limit far above it only guards against a pair that waits on nothing; a pair
that reaches it is run once more, and reported as "no time" if it reaches it
again, never as a stall. A pair that dies is reported as "crash", and one whose
engine stopped with an error (PCRE2's match limit, std::regex's complexity
limit) as "gave up"."""
import json
import re
import resource
import signal
import subprocess
import sys

ENGINES = ["TRegExp", "TRegExp-cstr", "PCRE2", "PCRE2-JIT", "RE2", "Boost", "std::regex", "glibc"]
MODES = ["compile+search", "search"]


def workloads(binary):
    out = subprocess.run([binary, "--benchmark_list_tests"], capture_output=True, text=True,
                         check=True).stdout
    return [line.split("/")[0] for line in out.splitlines() if "/TRegExp/compile+search" in line]


# How much longer than its processor-time limit a pair may take in wall-clock
# time, however loaded the machine.
WALL_FACTOR = 20


def run_pair(binary, workload, engine, limit, repetitions, attempts=2):
    pattern = "^" + workload + "/" + re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", engine) + "/"
    cpu_seconds = max(1, int(limit * repetitions))

    def limit_cpu():
        resource.setrlimit(resource.RLIMIT_CPU, (cpu_seconds, cpu_seconds + 2))

    try:
        proc = subprocess.run([binary, "--benchmark_filter=" + pattern,
                               "--benchmark_min_time=0.1", "--benchmark_format=json",
                               "--benchmark_repetitions=%d" % repetitions],
                              capture_output=True, text=True, preexec_fn=limit_cpu,
                              timeout=cpu_seconds * WALL_FACTOR)
    except subprocess.TimeoutExpired:
        if attempts > 1:
            return run_pair(binary, workload, engine, limit, repetitions, attempts - 1)
        return {m: "no time" for m in MODES}
    if proc.returncode in (-signal.SIGXCPU, -signal.SIGKILL):
        return {m: "stall" for m in MODES}
    if proc.returncode != 0:
        return {m: "crash" for m in MODES}
    if not proc.stdout.strip():
        return {m: "no run" for m in MODES}
    result = {}
    for b in json.loads(proc.stdout)["benchmarks"]:
        if repetitions > 1 and b.get("aggregate_name", "median") != "median":
            continue
        if repetitions > 1 and b.get("run_type") == "iteration" and not b.get("error_occurred"):
            continue
        mode = b["run_name"].rsplit("/", 1)[1]
        result["label"] = b.get("label", workload)
        if b.get("error_occurred"):
            result[mode] = "error"
        elif b.get("gave_up"):
            result[mode] = ("gave up", b["cpu_time"])
        else:
            result[mode] = b["cpu_time"]
    return result


def cell(ours, theirs):
    if isinstance(theirs, str):
        return theirs
    if isinstance(theirs, tuple):
        return "gave up (%.0f us)" % theirs[1]
    if not isinstance(ours, float):
        return "%.1f us" % theirs
    return "%.1fx" % (theirs / ours)


def main():
    binary = sys.argv[1]
    limit = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    repetitions = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    results = {}
    for w in workloads(binary):
        for e in ENGINES:
            results[(w, e)] = run_pair(binary, w, e, limit, repetitions)
            print("ran", w, e, file=sys.stderr)
    for mode in MODES:
        print("\n### %s: TRegExp time, and peer time / TRegExp time\n" % mode)
        print("| workload | TRegExp | " + " | ".join(ENGINES[1:]) + " |")
        print("|---" * len(ENGINES) + "|---|")
        for w in dict.fromkeys(k[0] for k in results):
            ours = results[(w, "TRegExp")].get(mode, "?")
            ours_text = "%.2f us" % ours if isinstance(ours, float) else str(ours)
            cells = [cell(ours, results[(w, e)].get(mode, "?")) for e in ENGINES[1:]]
            label = results[(w, "TRegExp")].get("label", w).replace("|", "\\|")
            print("| `%s` | %s | %s |" % (label, ours_text, " | ".join(cells)))


if __name__ == "__main__":
    main()
