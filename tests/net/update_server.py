#!/usr/bin/env python3
"""A small HTTP server for the update tests: serves a folder, and misbehaves on request.

  update_server.py ROOT [LOG]  prints the port it listens on (127.0.0.1, a free port), then serves ROOT;
                               with LOG, appends the path of every request to that file.

Paths under these prefixes behave differently (the rest of the path names the file under ROOT):
  /hang/...          never answers
  /status/NNN/...    answers with status NNN
  /stall/N/...       sends the status, the headers and the first N bytes of the file, then nothing more
  /redirect/N/...    redirects N times before serving the file
  /offsite/...       redirects to the same file on "localhost", another host name than the one asked
  /drip/S/...        sends the status and the headers, then the file one byte every S seconds
  /pause/MS/...      sends the first half of the file, prints "paused" on its output, waits MS
                     milliseconds, then sends the rest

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

    def handle(self):
        # A client that gives up (a deadline, a refused redirect) is no fault of the server's.
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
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
        if kind == "offsite" and len(parts) > 1:
            self.send_response(302)
            self.send_header("Location", "http://localhost:%d/%s" % (self.server.server_address[1],
                                                                      "/".join(parts[1:])))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if kind in ("drip", "pause") and len(parts) > 2:
            data = self._file(parts[2:])
            if data is None:
                return
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.flush()
            try:
                if kind == "drip":
                    for i in range(len(data)):
                        if self.server.stopping:
                            return
                        time.sleep(float(parts[1]))
                        self.wfile.write(data[i:i + 1])
                        self.wfile.flush()
                else:
                    half = len(data) // 2
                    self.wfile.write(data[:half])
                    self.wfile.flush()
                    with self.server.lock:
                        print("paused", flush=True)
                    time.sleep(int(parts[1]) / 1000)
                    self.wfile.write(data[half:])
                    self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                pass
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

    def _file(self, parts):
        path = os.path.join(self.server.root, *parts)
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        with open(path, "rb") as f:
            return f.read()


def main():
    root = os.path.abspath(sys.argv[1])

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

    server = Server(("127.0.0.1", 0), lambda *a, **k: Handler(*a, directory=root, **k))
    server.root = root
    server.log = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    server.stopping = False
    server.lock = threading.Lock()
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()  # until the test closes the pipe or ends
    server.stopping = True
    server.shutdown()


if __name__ == "__main__":
    main()
