"""The fake cloud's HTTP(S) server: records every request, then answers it by role and scenario."""

import http.server
import json
import ssl
import threading
import time

import peerlib

from . import account, storage
from .scenario import ScenarioFile

MAX_REQUEST_BODY = 1024 * 1024


class Recorder:
    """One JSON line per request, written and flushed before the answer, so a test that got its
    reply finds the request in the file."""

    def __init__(self, path):
        self._lock = threading.Lock()
        self._file = open(path, "a", encoding="utf-8") if path else None

    def record(self, entry):
        line = json.dumps(entry, ensure_ascii=False)
        with self._lock:
            if self._file:
                self._file.write(line + "\n")
                self._file.flush()


class CloudHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "FakeCloud/1"

    def log_message(self, format, *args):  # noqa: A002 - keep the test's output clean
        pass

    def setup(self):
        super().setup()
        if isinstance(self.request, ssl.SSLSocket):
            # In the request's own thread, so a client that refuses the certificate holds no one up.
            self.request.do_handshake()

    def do_POST(self):
        self._handle()

    def do_GET(self):
        self._handle()

    def _handle(self):
        try:
            body = peerlib.read_request_body(self, MAX_REQUEST_BODY)
        except ValueError:
            self._send(413, b"", "text/plain")
            return
        if self.server.role == "account":
            self._account(body)
        else:
            self._storage()

    def _entry(self, verdict, **extra):
        entry = {
            "role": self.server.role,
            "method": self.command,
            "path": self.path,
            "headers": [[name, value] for name, value in self.headers.items()],
            "verdict": verdict,
        }
        entry.update(extra)
        return entry

    # Account service -------------------------------------------------------------------------

    def _account(self, body):
        path = self.path
        fields = account.form_fields(body)
        known = self.command == "POST" and path in account.PATHS
        self.server.recorder.record(self._entry(
            "ok" if known else "unknown-path",
            body=body.decode("utf-8", errors="backslashreplace"),
            fields=[[name, value] for name, value in fields]))
        with self.server.requested:
            self.server.requests_by_path[path] = self.server.requests_by_path.get(path, 0) + 1
            self._counts_at_arrival = dict(self.server.requests_by_path)
            self.server.requested.notify_all()
        if not known:
            self._send(404, b"<html><body>not found</body></html>", "text/html")
            return
        settings = self.server.scenarios.for_path(path)
        if account.holds_back(path, fields, settings):
            self._hold()
            return
        if "body" in settings:
            payload = settings["body"].encode("utf-8")
        else:
            payload = account.reply_body(path, fields, settings)
        self._answer(settings, payload, "application/json;charset=utf-8")

    # Object storage --------------------------------------------------------------------------

    def _storage(self):
        target = storage.split_target(self.path) if self.command == "GET" else None
        if target is None:
            self.server.recorder.record(self._entry("bad-request"))
            self._send(400, storage.error_body("InvalidRequest", "not an object"), "application/xml")
            return
        bucket, key = target
        verdict = storage.verify(self.headers, bucket, key, self.server.key_id, self.server.key_secret)
        self.server.recorder.record(self._entry(verdict, bucket=bucket, key=key))
        if verdict != "ok":
            self._send(403, storage.error_body("SignatureDoesNotMatch", "signature differs"), "application/xml")
            return
        settings = self.server.scenarios.for_object(bucket, key)
        if settings is None:
            self._send(404, storage.error_body("NoSuchKey", "no such object"), "application/xml")
            return
        if settings.get("status", 200) != 200:
            self._answer(settings, storage.error_body("Refused", "as the scenario says"), "application/xml")
            return
        if "body" in settings:
            payload = settings["body"].encode("utf-8")
            self._answer(settings, payload, "application/octet-stream")
            return
        self._send_object(settings)

    def _send_object(self, settings):
        size = int(settings.get("size", 0))
        mode = settings.get("mode", "answer")
        if mode == "never":
            self._hold()
            return
        if settings.get("delay_ms"):
            time.sleep(settings["delay_ms"] / 1000.0)
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if not settings.get("omit_length"):
            self.send_header("Content-Length", str(settings.get("announce", size)))
        self.send_header("Connection", "close")
        self.end_headers()
        limit = size // 2 if mode in ("hold_mid_body", "close_mid_body") else None
        try:
            for chunk in storage.object_chunks(size, limit):
                self.wfile.write(chunk)
            self.wfile.flush()
        except OSError:
            pass  # the client went away
        self.close_connection = True
        if mode == "hold_mid_body":
            self._hold()

    # Shared ----------------------------------------------------------------------------------

    def _hold(self):
        """Keeps the connection open without another byte until the peer ends."""
        self.server.stopping.wait()
        self.close_connection = True

    def _answer(self, settings, payload, content_type):
        mode = settings.get("mode", "answer")
        if mode in ("never", "hold_mid_body"):
            self._hold()
            return
        after = settings.get("after_path")
        if after:
            counts = self.server.requests_by_path
            before = getattr(self, "_counts_at_arrival", {}).get(after, 0)
            with self.server.requested:
                self.server.requested.wait_for(lambda: counts.get(after, 0) > before)
        if settings.get("delay_ms"):
            time.sleep(settings["delay_ms"] / 1000.0)
        status = int(settings.get("status", 200))
        if mode == "close_mid_body":
            self._send_head(status, len(payload), content_type)
            self.wfile.write(payload[: len(payload) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        self._send(status, payload, content_type)

    def _send_head(self, status, length, content_type):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(length))
        self.send_header("Connection", "close")
        self.end_headers()

    def _send(self, status, payload, content_type):
        self._send_head(status, len(payload), content_type)
        self.wfile.write(payload)
        self.close_connection = True


class FakeCloud(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, arguments):
        super().__init__((arguments.address, arguments.port), CloudHandler)
        self.role = arguments.role
        self.key_id = arguments.key_id
        self.key_secret = arguments.key_secret
        self.scenarios = ScenarioFile(arguments.scenario)
        self.recorder = Recorder(arguments.records)
        self.stopping = threading.Event()
        # How often each account path was requested, for answers that wait for another request.
        self.requests_by_path = {}
        self.requested = threading.Condition()
        if arguments.tls_certificate:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(arguments.tls_certificate, arguments.tls_key)
            self.socket = context.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)

    def handle_error(self, request, client_address):
        pass  # refused handshakes and clients that went away are part of the tests


def main():
    parser = peerlib.argument_parser("A fake cloud service: the account service or the object storage.")
    parser.add_argument("--role", choices=("account", "storage"), required=True)
    parser.add_argument("--port", type=int, default=0, help="0: any free port (printed on the READY line)")
    parser.add_argument("--tls-certificate", default=None, help="PEM certificate: serve https")
    parser.add_argument("--tls-key", default=None, help="PEM private key of the certificate")
    parser.add_argument("--scenario", default=None, help="JSON file of behaviour, read for every request")
    parser.add_argument("--records", default=None, help="file to append one JSON line per request to")
    parser.add_argument("--key-id", default="", help="storage: the access key id requests must carry")
    parser.add_argument("--key-secret", default="", help="storage: the secret requests are signed with")
    arguments = parser.parse_args()
    peerlib.start(arguments)
    cloud = FakeCloud(arguments)
    with cloud:
        peerlib.ready(str(cloud.server_address[1]))
        cloud.serve_forever()
