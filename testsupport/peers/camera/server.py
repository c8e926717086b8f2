"""The fake camera's HTTP server: verifies, records and answers requests by route and scenario."""

import http.server
import json
import os
import threading
import time

import peerlib

from . import replies, routes
from .recorder import Recorder
from .scenario import ScenarioStore

CAMERA_PORT = 23021
CONTROL_PATH = "/__control/scenario"
MAX_REQUEST_BODY = 1024 * 1024
CATALOGUE_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "model_catalogue.json")


def generated_application_id():
    """The id the program and the camera libraries sign with, from the generated catalogue."""
    with open(CATALOGUE_FILE, encoding="utf-8") as source:
        return json.load(source)["cameraApplicationId"]


class _HeadRecorder:
    """Wraps the request stream while the head is parsed and keeps every byte read, so a record
    shows the head exactly as it arrived (line ends included)."""

    def __init__(self, stream):
        self.stream = stream
        self.data = bytearray()

    def readline(self, *args):
        line = self.stream.readline(*args)
        self.data += line
        return line

    def __getattr__(self, name):
        return getattr(self.stream, name)


class CameraHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "FakeCamera/1"

    def log_message(self, format, *args):  # noqa: A002 - keep the test's output clean
        pass

    def parse_request(self):
        recorder = _HeadRecorder(self.rfile)
        self.rfile = recorder
        try:
            return super().parse_request()
        finally:
            self.rfile = recorder.stream
            self.raw_head = self.raw_requestline + bytes(recorder.data)

    def do_POST(self):
        self._handle()

    def do_GET(self):
        self._handle()

    def _handle(self):
        camera = self.server
        try:
            body = peerlib.read_request_body(self, MAX_REQUEST_BODY)
        except ValueError:
            self._send(413, replies.not_found())
            return
        path = self.path
        if path == CONTROL_PATH:
            self._control(camera, body)
            return
        headers = list(self.headers.items())
        route = routes.ROUTES.get(path)
        if route is None:
            camera.recorder.record(self.command, path, headers, body, "unknown-path", self.raw_head)
            self._send(404, replies.not_found())
            return
        verdict = route.rule.verify(self.command, path, headers, body, camera.application_id)
        camera.recorder.record(self.command, path, headers, body, verdict.text(), self.raw_head)
        if not verdict.ok:
            self._send(200, replies.bad_signature())
            return
        if camera.command_hook is not None:
            camera.command_hook(route.name, body)
        self._answer(camera, route, camera.scenarios.for_path(path))

    def _control(self, camera, body):
        try:
            camera.scenarios.update(json.loads(body.decode("utf-8")))
        except (ValueError, UnicodeDecodeError) as error:
            self._send(400, json.dumps({"error": str(error)}).encode("utf-8"))
            return
        self._send(200, b'{"ok":true}')

    def _answer(self, camera, route, scenario):
        if scenario["mode"] == "never":
            camera.stopping.wait()
            self.close_connection = True
            return
        if scenario["delay_ms"]:
            time.sleep(scenario["delay_ms"] / 1000.0)
        if "body" in scenario:
            payload = scenario["body"].encode("utf-8")
        else:
            payload = replies.body(scenario["reply"], route.success_message(scenario))
        if scenario["mode"] == "close_mid_reply":
            self._send_headers(scenario["status"], len(payload))
            self.wfile.write(payload[: len(payload) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        self._send(scenario["status"], payload)

    def _send_headers(self, status, length):
        self.send_response(status)
        self.send_header("Content-Type", "application/json;charset=utf-8")
        self.send_header("Content-Length", str(length))
        self.send_header("Connection", "close")
        self.end_headers()

    def _send(self, status, payload):
        self._send_headers(status, len(payload))
        self.wfile.write(payload)
        self.close_connection = True


class FakeCamera(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, port, application_id, scenarios, recorder):
        super().__init__((address, port), CameraHandler)
        self.application_id = application_id
        self.scenarios = scenarios
        self.recorder = recorder
        self.stopping = threading.Event()
        # Called with (route name, body) for every verified request before it is answered; the
        # streaming camera hooks its RTSP server restart here.
        self.command_hook = None


def main():
    parser = peerlib.argument_parser("A fake camera: the camera's HTTP command interface.")
    parser.add_argument("--port", type=int, default=CAMERA_PORT)
    parser.add_argument("--app-id", default=None,
                        help="application id the requests must carry (default: the generated one)")
    parser.add_argument("--scenario", default=None, help="JSON file of per-path behaviour")
    parser.add_argument("--records", default=None, help="file to append one JSON line per request to")
    arguments = parser.parse_args()
    peerlib.start(arguments)
    application_id = arguments.app_id or generated_application_id()
    camera = FakeCamera(arguments.address, arguments.port, application_id,
                        ScenarioStore.from_file(arguments.scenario), Recorder(arguments.records))
    with camera:
        peerlib.ready(str(arguments.port))
        camera.serve_forever()
