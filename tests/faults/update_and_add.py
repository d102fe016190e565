#!/usr/bin/env python3
"""An update and a `history add` on one lottery at the same time must lose nothing.

A local HTTP server on 127.0.0.1 (tests/net/update_server.py) sends the history of the demo 5/35 lottery
in two halves with a pause between them. While an update waits in that pause, `tessor-cli history add`
saves a draw the server does not have. Afterwards the history file must hold the draw added by hand and
every draw of the server. Rounds alternate between `update --all` (the lottery is not the open one) and
`update demo535.lot` (it is). Prints the figures; exit status 0 when nothing was lost.

usage: tests/faults/update_and_add.py TESSOR_CLI [--rounds N] [--pause MS]
"""
import argparse
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEMO = os.path.join(SOURCE, "data", "updates")
RECORD = 128


def records(path):
    with open(path, "rb") as f:
        data = f.read()
    return [data[i:i + RECORD] for i in range(0, len(data) - len(data) % RECORD, RECORD)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--pause", type=int, default=1000)
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    tmp = tempfile.mkdtemp(prefix="tessor-update-add-")
    server = None
    try:
        updates = os.path.join(tmp, "server", "updates")
        os.makedirs(updates)
        for name in ("demo535.lot", "demo535.hst"):
            shutil.copy(os.path.join(DEMO, name), updates)
        with open(os.path.join(updates, "updates.txt"), "w") as f:
            f.write("[paths]\nlottery2=updates\nhistory2=pause/%d/updates\nhistory_full2=pause/%d/updates\n"
                    "[loadlots]2217\ndemo535\n" % (args.pause, args.pause))
        server = subprocess.Popen([sys.executable, os.path.join(SOURCE, "tests", "net", "update_server.py"),
                                   os.path.join(tmp, "server")], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  text=True)
        url = "http://127.0.0.1:%s" % server.stdout.readline().strip()
        remote = records(os.path.join(updates, "demo535.hst"))

        lost_added = lost_remote = failures = 0
        for round_ in range(args.rounds):
            work = os.path.join(tmp, "work%d" % round_)
            os.makedirs(work)
            shutil.copy(os.path.join(updates, "demo535.lot"), work)
            # The ten most recent draws are missing here; the update brings them.
            with open(os.path.join(work, "demo535.hst"), "wb") as f:
                f.write(b"".join(remote[10:]))
            what = "--all" if round_ % 2 == 0 else "demo535.lot"
            update = subprocess.Popen([cli, "--dir", work, "update", what, "--source", url],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if server.stdout.readline().strip() != "paused":
                failures += 1
            date = (datetime.date(1975, 1, 4) + datetime.timedelta(days=7 * round_)).strftime("%d/%m/%Y")
            add = subprocess.run([cli, "--dir", work, "history", "add", "demo535.lot", date, "1", "2", "3", "4",
                                  "5"], capture_output=True, text=True)
            out, err = update.communicate(timeout=60)
            if add.returncode != 0 or update.returncode != 0:
                failures += 1
                print("round %d: add exit %d %s; update exit %d %s" % (round_, add.returncode, add.stderr.strip(),
                                                                      update.returncode, err.strip()))
            held = records(os.path.join(work, "demo535.hst"))
            lost_added += not any(r[:10].decode("latin-1") == date for r in held)
            lost_remote += len(set(remote) - set(held))
        print("rounds: %d, draws added by hand lost: %d, server draws missing: %d, failed commands: %d"
              % (args.rounds, lost_added, lost_remote, failures))
        return 0 if lost_added == 0 and lost_remote == 0 and failures == 0 else 1
    finally:
        if server:
            server.stdin.close()
            try:
                server.wait(5)
            except subprocess.TimeoutExpired:
                server.kill()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
