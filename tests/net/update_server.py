#!/usr/bin/env python3
"""A small HTTP server for the update tests: serves a folder, and misbehaves on request.

  update_server.py ROOT [LOG]  prints the port it listens on (127.0.0.1, a free port), then serves ROOT;
                               with LOG, appends the path of every request to that file.

Paths under these prefixes behave differently (the rest of the path names the file under ROOT):
  /hang/...          never answers
  /status/NNN/...    answers with status NNN
  /stall/N/...       sends the status, the headers and the first N bytes of the file, then nothing more
  /redirect/N/...    redirects N times before serving the file

The server stops when its standard input closes, so it never outlives the test that started it.
"""

import http.server
import os
import sys
import threading
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def _hold(self):
        # Stay silent until the client gives up or the server stops.
        for _ in range(600):
            if self.server.stopping:
                return
            time.sleep(0.1)

    def do_GET(self):
        if self.server.log:
            with open(self.server.log, "a") as log:
                log.write(self.path + "\n")
        parts = self.path.lstrip("/").split("/")
        kind = parts[0]
        if kind == "hang":
            self._hold()
            return
        if kind == "status" and len(parts) > 2:
            self.send_response(int(parts[1]))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if kind == "redirect" and len(parts) > 2:
            left = int(parts[1])
            rest = "/".join(parts[2:])
            self.send_response(302)
            self.send_header("Location", "/" + (f"redirect/{left - 1}/{rest}" if left > 1 else rest))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if kind == "stall" and len(parts) > 2:
            path = os.path.join(self.server.root, *parts[2:])
            if not os.path.isfile(path):
                self.send_error(404)
                return
            with open(path, "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: int(parts[1])])
            self.wfile.flush()
            self._hold()
            return
        super().do_GET()


def main():
    root = os.path.abspath(sys.argv[1])

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

    server = Server(("127.0.0.1", 0), lambda *a, **k: Handler(*a, directory=root, **k))
    server.root = root
    server.log = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    server.stopping = False
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()  # until the test closes the pipe or ends
    server.stopping = True
    server.shutdown()


if __name__ == "__main__":
    main()
