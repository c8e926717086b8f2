"""The fake older camera: the text protocol on TCP port 23021. One request per connection: the
client writes "GET ?<key>=<value> HTTP/1.1 ..." and half-closes; the camera answers a status line,
a blank line and "OK&<key>=<value or base64 data>", then closes.

Scenario (a JSON object, at start from --scenario and later through a "POST /__control/scenario"
request like the HTTP camera's):
  "camera": {
     "params_key": the parameter-set key (default 4711),
     "emiss_mode": 1 or 0 (default 1),
     "gps": eleven integers (default a position), "gps_length": bytes of it to send (default 44),
     "fix_params": the fixed-parameter set: {"model", "fps", "width", "height", "word25",
        "records": [[gear, lens, range, 11 values]] (range-keyed layout: [range, 33 values]),
        "curves": [[key0, key1, key2, [values]]] (range-keyed: [range, [values]]), a curve may be an
        object {"keys": [...], "values": [...], "byte_length": n} to send another length,
        "layout": "main" or "range" (default: "range" for the catalogue's range-keyed model)}
  }
  "<key>" (get_fix_params, set_shutter, ...): {"mode": "answer" | "close" (no answer) |
     "reset" (a TCP reset) | "never" (hold the connection), "reply": the literal whole answer (no status lines),
     "value": the value echoed instead of the one sent}
Every request is recorded like the HTTP camera's: path = the query ("get_fix_params=1"),
head = the request text.
"""

import base64
import copy
import json
import os
import socket
import socketserver
import struct
import threading

import peerlib

from .recorder import Recorder

CAMERA_PORT = 23021
MAX_REQUEST = 64 * 1024
CATALOGUE_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "model_catalogue.json")
STANDARD_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
STATUS = b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n"

DEFAULT_GPS = [1, 0, 48, 8, 12345, 1, 11, 34, 56789, 0, 519000]


def _catalogue():
    with open(CATALOGUE_FILE, encoding="utf-8") as source:
        return json.load(source)


CATALOGUE = _catalogue()
ALPHABET = CATALOGUE["legacyBase64Alphabet"]
RANGE_KEYED_MODEL = CATALOGUE["lists"]["liveRangeKeyed"][0]


def default_fix_params():
    values = [-200 + i * 10 for i in range(64)]
    return {"model": "QXa-06", "fps": 25, "width": 8, "height": 6, "word25": 123,
            "records": [[1, 0, 0] + list(range(100, 111))], "curves": [[1, 0, 0, values]]}


def encode(data):
    """The cameras' base64 variant: standard base64 written with their own alphabet."""
    text = base64.b64encode(data).decode("ascii")
    return text.translate(str.maketrans(STANDARD_ALPHABET, ALPHABET)).encode("ascii")


def _curve(entry, range_keyed):
    if isinstance(entry, dict):
        keys, values = entry["keys"], entry["values"]
        byte_length = entry.get("byte_length", 2 * len(values))
    else:
        keys, values = entry[:-1], entry[-1]
        byte_length = 2 * len(values)
    head = struct.pack("<2i" if range_keyed else "<4i", *(list(keys) + [byte_length]))
    return head + struct.pack("<%dh" % len(values), *values)


def fix_param_bytes(recipe):
    model = recipe.get("model", "QXa-06")
    range_keyed = recipe.get("layout", "range" if model == RANGE_KEYED_MODEL else "main") == "range"
    records, curves = recipe.get("records", []), recipe.get("curves", [])
    data = struct.pack("<12s6i", model.encode("ascii"), recipe.get("fps", 25), recipe.get("width", 8),
                       recipe.get("height", 6), recipe.get("record_count", len(records)),
                       recipe.get("curve_count", len(curves)), recipe.get("word25", 0))
    for record in records:
        data += struct.pack("<%di" % len(record), *record)
    for entry in curves:
        data += _curve(entry, range_keyed)
    return data


class Scenario:
    def __init__(self, initial):
        self._lock = threading.Lock()
        self._settings = {"camera": {}}
        if initial:
            self.update(initial)

    def update(self, changes):
        if not isinstance(changes, dict):
            raise ValueError("a scenario is a JSON object")
        with self._lock:
            for key, settings in changes.items():
                if settings is None:
                    self._settings.pop(key, None)
                elif key == "camera":
                    self._settings["camera"].update(settings)
                else:
                    self._settings.setdefault(key, {}).update(settings)
            self._settings.setdefault("camera", {})

    def get(self, key):
        with self._lock:
            return copy.deepcopy(self._settings.get(key, {}))


def answer_for(key, value, camera, settings):
    """The whole answer: the status lines and "OK&<key>=...", or a scenario's literal reply."""
    if "reply" in settings:
        return settings["reply"].encode("latin-1")
    return STATUS + _answer_body(key, value, camera, settings)


def _answer_body(key, value, camera, settings):
    echoed = str(settings.get("value", value)).encode("ascii")
    if key == "get_device":
        mode = camera.get("emiss_mode", 1)
        return b"OK&emissMode=%d&get_device=1" % mode
    if key == "get_fix_params_efficacy":
        return b"OK&get_fix_params_efficacy=%d" % camera.get("params_key", 4711)
    if key == "get_fix_params":
        return b"OK&get_fix_params=" + encode(fix_param_bytes(camera.get("fix_params", default_fix_params())))
    if key == "get_gps":
        data = struct.pack("<11i", *camera.get("gps", DEFAULT_GPS))[: camera.get("gps_length", 44)]
        return b"OK&get_gps=" + encode(data)
    if key in ("set_color_palette", "set_focus", "set_shutter", "set_reconnect_rtsp"):
        return b"OK&" + key.encode("ascii") + b"=" + echoed
    return b"ERROR&unknown"


class LegacyHandler(socketserver.BaseRequestHandler):
    def handle(self):
        server = self.server
        connection = self.request
        connection.settimeout(10)
        data = b""
        try:
            while len(data) < MAX_REQUEST:
                chunk = connection.recv(4096)
                if not chunk:
                    break
                data += chunk
                if data.startswith(b"POST") and self._control_complete(data):
                    break
        except OSError:
            return
        if data.startswith(b"POST /__control/scenario"):
            self._control(connection, data)
            return
        if data.startswith(b"POST "):
            # The HTTP interface's device query: an older camera answers it with an empty body.
            server.recorder.record("POST", data.split(b" ", 2)[1].decode("latin-1"), [], b"", "ok", data)
            connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
            return
        head = data.decode("latin-1")
        first = head.split("\r\n", 1)[0]
        query = first[len("GET ?"):].rsplit(" HTTP/", 1)[0] if first.startswith("GET ?") else first
        key, _, value = query.partition("=")
        server.recorder.record("GET", query, [], b"", "ok", data)
        if server.command_hook is not None:
            server.command_hook(key, value)
        settings = server.scenario.get(key)
        mode = settings.get("mode", "answer")
        if mode == "close":
            connection.close()
            return
        if mode == "reset":
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            connection.close()
            return
        if mode == "never":
            server.stopping.wait()
            return
        payload = answer_for(key, value, server.scenario.get("camera"), settings)
        try:
            connection.sendall(payload)
        except OSError:
            pass

    @staticmethod
    def _control_complete(data):
        head, separator, body = data.partition(b"\r\n\r\n")
        if not separator:
            return False
        for line in head.split(b"\r\n"):
            if line.lower().startswith(b"content-length:"):
                return len(body) >= int(line.split(b":", 1)[1])
        return True

    def _control(self, connection, data):
        body = data.partition(b"\r\n\r\n")[2]
        try:
            self.server.scenario.update(json.loads(body.decode("utf-8")))
            reply = b'{"ok":true}'
        except (ValueError, UnicodeDecodeError) as error:
            reply = json.dumps({"error": str(error)}).encode("utf-8")
        connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(reply) + reply)


class LegacyCamera(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, port, scenario, recorder):
        super().__init__((address, port), LegacyHandler)
        self.scenario = scenario
        self.recorder = recorder
        self.stopping = threading.Event()
        # Called with (key, value) for every request before it is answered.
        self.command_hook = None


def main():
    parser = peerlib.argument_parser("A fake older camera: the text protocol on TCP.")
    parser.add_argument("--port", type=int, default=CAMERA_PORT)
    parser.add_argument("--scenario", default=None, help="JSON file of the camera's behaviour")
    parser.add_argument("--records", default=None, help="file to append one JSON line per request to")
    arguments = parser.parse_args()
    peerlib.start(arguments)
    initial = None
    if arguments.scenario:
        with open(arguments.scenario, encoding="utf-8") as source:
            initial = json.load(source)
    camera = LegacyCamera(arguments.address, arguments.port, Scenario(initial), Recorder(arguments.records))
    with camera:
        peerlib.ready(str(arguments.port))
        camera.serve_forever()
