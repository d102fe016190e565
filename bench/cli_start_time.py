#!/usr/bin/env python3
"""Whole-process time of short tessor-cli commands, measured the way hyperfine does: the program is started
again and again (posix_spawn, no shell), the wall time from the spawn to the exit and the process's own CPU time are kept, and the figures
are printed with the machine's load before and after.

  cli_start_time.py TESSOR_CLI [--runs N] [--warmup N] [-- ARGS...]

Without ARGS the command is `info demo649.lot` in a temporary working folder holding the demo 6/49 lottery
(data/updates), the lightest command that opens a lottery and reads its whole history. The working folder is
the current folder of each run; ARGS may name demo649.lot, demo535.lot, demo550.lot and demo659.lot.
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.join(HERE, "..", "data", "updates")


def run_once(argv):
    devnull = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
        _, status, usage = os.wait4(pid, 0)
        took = time.perf_counter() - start
    finally:
        os.close(devnull)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s exited with %d" % (" ".join(argv), os.waitstatus_to_exitcode(status)))
    return took, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--warmup", type=int, default=10)
    parser.add_argument("args", nargs="*")
    a = parser.parse_args()
    args = a.args or ["info", "demo649.lot"]
    cli = os.path.abspath(a.cli)

    work = tempfile.mkdtemp(prefix="tessor_start_")
    try:
        for name in os.listdir(DEMO):
            if name.endswith((".lot", ".hst")):
                shutil.copy(os.path.join(DEMO, name), work)
        os.chdir(work)
        argv = [cli] + args
        load_before = os.getloadavg()
        for _ in range(a.warmup):
            run_once(argv)
        times = [run_once(argv) for _ in range(a.runs)]
        load_after = os.getloadavg()
    finally:
        os.chdir("/")
        shutil.rmtree(work, ignore_errors=True)

    ms = sorted(t * 1000 for t, _ in times)
    cpu = sorted(c * 1000 for _, c in times)
    print("command:  tessor-cli %s" % " ".join(args))
    print("runs:     %d (after %d warm-up runs)" % (len(ms), a.warmup))
    print("mean:     %.2f ms +- %.2f ms" % (statistics.mean(ms), statistics.stdev(ms) if len(ms) > 1 else 0.0))
    print("median:   %.2f ms" % statistics.median(ms))
    print("min/max:  %.2f ms / %.2f ms" % (ms[0], ms[-1]))
    print("cpu:      median %.2f ms, min %.2f ms (user + system time of the process; less moved by load)"
          % (statistics.median(cpu), cpu[0]))
    print("load:     %.2f %.2f %.2f before, %.2f %.2f %.2f after (1, 5, 15 min; %d cores)"
          % (load_before + load_after + (os.cpu_count(),)))


if __name__ == "__main__":
    main()
