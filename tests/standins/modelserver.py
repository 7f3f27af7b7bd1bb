#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A local HTTP server for model-file fetches in the tests and benchmarks.

Serves the files of --directory on 127.0.0.1 (port 0 picks a free one; "port N" goes to stdout
once it listens), with byte-range requests. Path segments before the file name are knobs:
  redirect     answers 302 to the same path without this segment
  norange      ignores Range and always sends the whole file with 200
  cut=N        sends the headers of the full answer, then only N bytes of the body, then closes
  stall=N      sends N bytes of the body, then nothing until the client goes away
  corrupt      flips the first byte of the body
  status=N     answers with status N and a short text body
  endless      sends no length and, after the file, zeros until the client goes away
  gzip         answers with a gzip stream of zeros (Content-Encoding: gzip)
  badstart     answers a range with 206 from the file's first byte, whatever was asked
  badtotal     answers a range with 206 stating a total twice the file's size
  slow=N       sends N bytes per second
e.g. /redirect/cut=1000/ggml-tiny.bin. Each request is logged to stdout as
"GET <path> range=<Range header or -> encoding=<Accept-Encoding or ->".
"""

import argparse
import gzip
import http.server
import os
import select
import socket
import sys
import threading
import time

STALL_LIMIT_SECONDS = 120
CHUNK = 1 << 20
GZIP_ZEROS = 64 << 20
SLOW_PIECES_PER_SECOND = 10
LOG_LOCK = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    directory = "."

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        with LOG_LOCK:
            sys.stdout.write("GET %s range=%s encoding=%s\n" % (
                self.path, self.headers.get("Range", "-"), self.headers.get("Accept-Encoding", "-")))
            sys.stdout.flush()
        segments = [s for s in self.path.split("?")[0].split("/") if s]
        if not segments:
            return self.answer_text(404, "Not Found")
        name, knobs = segments[-1], segments[:-1]
        options = {}
        for knob in knobs:
            key, _, value = knob.partition("=")
            options[key] = value
        if "redirect" in options:
            rest = [k for k in knobs if k != "redirect"] + [name]
            self.send_response(302)
            self.send_header("Location", "/" + "/".join(rest))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if "status" in options:
            return self.answer_text(int(options["status"]), "Knob status")
        if "gzip" in options:
            return self.answer_gzip()
        path = os.path.join(self.directory, name)
        if not os.path.isfile(path):
            return self.answer_text(404, "Not Found")
        size = os.path.getsize(path)
        start = 0
        ranged = self.headers.get("Range")
        if ranged and "norange" not in options and ranged.startswith("bytes=") and ranged.endswith("-"):
            start = int(ranged[len("bytes="):-1])
            if start >= size:
                self.send_response(416)
                self.send_header("Content-Range", "bytes */%d" % size)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            self.send_response(206)
            stated_total = size * 2 if "badtotal" in options else size
            if "badstart" in options:
                start = 0
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, size - 1, stated_total))
        else:
            self.send_response(200)
            if "norange" not in options:
                self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Type", "application/octet-stream")
        if "endless" not in options:
            self.send_header("Content-Length", str(size - start))
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        limit = size - start
        if "cut" in options:
            limit = min(limit, int(options["cut"]))
        if "stall" in options:
            limit = min(limit, int(options["stall"]))
        with open(path, "rb") as body:
            body.seek(start)
            if "corrupt" in options:
                first = body.read(1)
                self.wfile.write(bytes([first[0] ^ 0xFF]))
                limit -= 1
            self.wfile.flush()
            if "slow" in options:
                self.send_slowly(body, limit, int(options["slow"]))
            elif limit > 0:
                self.connection.sendfile(body, body.tell(), limit)
        if "endless" in options:
            self.send_zeros_until_client_leaves()
        if "stall" in options:
            self.wait_for_client_to_leave()

    def send_slowly(self, body, limit, per_second):
        sent = 0
        piece_size = max(per_second // SLOW_PIECES_PER_SECOND, 1)
        while sent < limit:
            piece = body.read(min(piece_size, limit - sent))
            if not piece:
                return
            try:
                self.wfile.write(piece)
                self.wfile.flush()
            except OSError:
                return
            sent += len(piece)
            time.sleep(1 / SLOW_PIECES_PER_SECOND)

    def send_zeros_until_client_leaves(self):
        zeros = bytes(CHUNK)
        deadline = time.monotonic() + STALL_LIMIT_SECONDS
        while time.monotonic() < deadline:
            try:
                self.wfile.write(zeros)
            except OSError:
                return

    def answer_gzip(self):
        body = gzip.compress(bytes(GZIP_ZEROS))
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def answer_text(self, status, text):
        body = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def wait_for_client_to_leave(self):
        deadline = time.monotonic() + STALL_LIMIT_SECONDS
        while time.monotonic() < deadline:
            readable, _, _ = select.select([self.connection], [], [], 0.2)
            if readable:
                try:
                    if not self.connection.recv(CHUNK):
                        return
                except OSError:
                    return


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that hangs up early (a cancelled or aborted fetch) is part of the tests.
        if isinstance(sys.exc_info()[1], OSError):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--directory", required=True)
    parser.add_argument("--port", type=int, default=0)
    arguments = parser.parse_args()
    Handler.directory = arguments.directory
    server = Server(("127.0.0.1", arguments.port), Handler)
    print("port %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
