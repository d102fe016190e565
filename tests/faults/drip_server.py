#!/usr/bin/env python3
"""A server that trickles cannot hold an update: each file has an overall deadline besides the no-response
time, and redirects stay on the server asked.

A local HTTP server on 127.0.0.1 (tests/net/update_server.py) serves an index whose history base sends one
byte every DRIP seconds. `tessor-cli update --deadline S` must end within a few seconds of S with the
deadline's message and a non-zero status, and leave the history file as it was. Then a history that
redirects to another host name is refused with its message, and one that redirects on the same server is
fetched. Prints the figures; exit status 0 when all hold.

usage: tests/faults/drip_server.py TESSOR_CLI [--deadline S] [--drip SECONDS]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEMO = os.path.join(SOURCE, "data", "updates")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--deadline", type=int, default=3)
    parser.add_argument("--drip", type=float, default=5)
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    tmp = tempfile.mkdtemp(prefix="tessor-drip-")
    server = None
    problems = []
    try:
        root = os.path.join(tmp, "server")
        os.makedirs(os.path.join(root, "updates"))
        for name in ("demo535.lot", "demo535.hst"):
            shutil.copy(os.path.join(DEMO, name), os.path.join(root, "updates"))
        server = subprocess.Popen([sys.executable, os.path.join(SOURCE, "tests", "net", "update_server.py"), root],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        url = "http://127.0.0.1:%s" % server.stdout.readline().strip()
        with open(os.path.join(DEMO, "demo535.hst"), "rb") as f:
            full = f.read()

        def update(base, *extra):
            # The index names where the history comes from; everything else is served as it is.
            with open(os.path.join(root, "updates", "updates.txt"), "w") as f:
                f.write("[paths]\nlottery2=updates\nhistory_full2=%s\n[loadlots]2217\ndemo535\n" % base)
            work = tempfile.mkdtemp(dir=tmp)
            shutil.copy(os.path.join(DEMO, "demo535.lot"), work)
            with open(os.path.join(work, "demo535.hst"), "wb") as f:
                f.write(full[5 * 128:])
            started = time.monotonic()
            p = subprocess.run([cli, "--dir", work, "update", "demo535.lot", "--source", url,
                                *extra], capture_output=True, text=True, timeout=120)
            with open(os.path.join(work, "demo535.hst"), "rb") as f:
                return p, time.monotonic() - started, f.read()

        p, took, held = update("drip/%g/updates" % args.drip, "--deadline", str(args.deadline))
        print("drip server (1 byte every %g s), deadline %d s: ended after %.1f s, exit %d"
              % (args.drip, args.deadline, took, p.returncode))
        if p.returncode == 0 or took > args.deadline + 5:
            problems.append("the deadline did not end the update: %.1f s, exit %d" % (took, p.returncode))
        if "within %d seconds" % args.deadline not in p.stderr:
            problems.append("no deadline message: " + p.stderr.strip())
        if held != full[5 * 128:]:
            problems.append("the history changed")

        p, took, held = update("offsite/updates")
        print("redirect to another host: exit %d" % p.returncode)
        if p.returncode == 0 or "another server" not in p.stderr or held != full[5 * 128:]:
            problems.append("a redirect to another host was followed: exit %d: %s" % (p.returncode, p.stderr.strip()))

        p, took, held = update("redirect/2/updates")
        print("redirect on the same server: exit %d" % p.returncode)
        if p.returncode != 0 or held != full:
            problems.append("a redirect on the same server failed: exit %d: %s" % (p.returncode, p.stderr.strip()))
    finally:
        if server:
            server.stdin.close()
            try:
                server.wait(5)
            except subprocess.TimeoutExpired:
                server.kill()
        shutil.rmtree(tmp, ignore_errors=True)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
