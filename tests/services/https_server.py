"""A local HTTPS server for the app-services tests: it makes a throw-away certificate authority and
a certificate for 127.0.0.1 with openssl, listens on a free loopback port, prints that port and
serves fixed answers until it is stopped. Nothing it serves leaves the machine.

usage: https_server.py FOLDER   (FOLDER receives ca.pem, the authority the test trusts)
"""
import http.server
import json
import os
import ssl
import struct
import subprocess
import sys
import time
import zlib


def make_certificates(folder):
    def run(*args):
        subprocess.run(["openssl", *args], check=True, cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "1", "-subj", "/CN=Arvex Test Authority")
    run("req", *ec, "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1")
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
        "-out", "server.pem", "-days", "1", "-extfile", "server.ext")


def png(width, height, idat=None):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + b"\xff\x80\x00\xff" * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", idat if idat is not None else zlib.compress(rows)) + chunk(b"IEND", b""))


def ads(base, **changes):
    node = {"AppId": "app-id-7431", "banner": "banner-id-7431", "inter": "inter-id-7431",
            "reward": "reward-id-7431", "bf": "bf-id-7431", "if": "if-id-7431", "cpa": "true",
            "cpa_banner_url": base + "/banner.png", "cpa_url": "https://127.0.0.1/promoted",
            "appLovinsdkkey": "sdk-key-7431", "reviewAD": "review-7431",
            "reviewAD_url": "https://127.0.0.1/review"}
    for key, value in changes.items():
        if value is None:
            node.pop(key)
        else:
            node[key] = value
    return json.dumps(node).encode()


class QuietServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that give up early (limits, time-outs) are what the tests provoke


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, body, kind="application/octet-stream", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, target):
        self.answer(302, b"", headers=[("Location", target)])

    def do_GET(self):
        base = "https://127.0.0.1:%d" % self.server.server_port
        path = self.path
        database = {
            "/good/ads.json": lambda: ads(base),
            "/boolean/ads.json": lambda: ads(base).replace(b'"cpa": "true"', b'"cpa": true'),
            "/capitals/ads.json": lambda: ads(base, cpa="TRUE"),
            "/missing/ads.json": lambda: ads(base, cpa_banner_url=None),
            "/malformed/ads.json": lambda: b'{"AppId": "app-id-7431", "cpa": ',
            "/list/ads.json": lambda: b'["true"]',
            "/empty/ads.json": lambda: b"null",
        }
        if path in database:
            return self.answer(200, database[path](), "application/json")
        if path == "/slow/ads.json":
            time.sleep(1.5)
            return self.answer(200, ads(base), "application/json")
        if path == "/banner.png":
            return self.answer(200, png(4, 2), "image/png")
        if path == "/huge.png":
            return self.answer(200, png(5000, 5000, idat=zlib.compress(b"\x00" * 64)), "image/png")
        if path == "/big.png":
            return self.answer(200, png(4, 2) + b"\x00" * (3 * 1024 * 1024), "image/png")
        if path == "/text.png":
            return self.answer(200, b"not a picture", "text/plain")
        if path.startswith("/redirect/"):
            hops = int(path.rsplit("/", 1)[1])  # the redirects still to come
            return self.redirect("/banner.png" if hops <= 1 else "/redirect/%d" % (hops - 1))
        if path == "/to-http":
            return self.redirect("http://127.0.0.1:%d/banner.png" % self.server.server_port)
        if path == "/server-error.png":
            return self.answer(500, b"broken", "text/plain")
        self.answer(404, b"not here", "text/plain")


def main():
    folder = sys.argv[1]
    make_certificates(folder)
    server = QuietServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, "server.pem"), os.path.join(folder, "server.key"))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
