#!/usr/bin/python3
"""Serves the built web version on this machine (http://127.0.0.1:PORT/) until Ctrl+C.

    tools/web/serve.py SITE_DIR [PORT]      (default port 8080, or the next free one)

Only this machine can reach it (127.0.0.1: a secure context, so the service worker and
the install as an app work). Every answer says "no-cache": the browser asks again each
time and so sees a new build at once.
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".data": "application/octet-stream", ".js": "text/javascript"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = sys.argv[1]
    first = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    handler = functools.partial(Handler, directory=site)
    for port in range(first, first + 20):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
            break
        except OSError:
            continue
    else:
        sys.exit("serve: no free port from %d" % first)
    print("Tamu is served at http://127.0.0.1:%d/ (Ctrl+C stops it)" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
