"""One whole fake camera on one loopback address: its command interface on port 23021 (the HTTP
interface of server.py or the older text protocol of legacy_server.py) and its RTSP streams on
port 8554 (rtsp_front.py): the visual stream at "/video" (visual_rtsp.py, on an inner port) and
the raw stream at "/ir" and "/streamid=3" (raw_rtsp.py). It prints "READY <command port> <rtsp
port>" once everything listens and ends by itself after its lifetime.

Stream control: POST /__control/streams to the RTSP port with a JSON object
  {"video": {...}, "raw": {...}}, each with any of
    "mode": "serve" | "refuse" | "silent" | "off"  (see rtsp_front.py)
    "stall_ms": n      send nothing for n milliseconds from now
    "end": true        end the stream with an RTCP BYE
    "drop": true       close every session of the stream
    "script": path     (raw only) replay another payload script from its next packet
The HTTP camera's setRtspServerEnable with enable_server=2 (the older camera's set_reconnect_rtsp)
drops the sessions of both streams, as a camera restarting its RTSP server.
"""

import json
import threading
import urllib.parse

import peerlib

from . import legacy_server, server
from .raw_rtsp import RawStreamServer
from .recorder import Recorder
from .rtsp_front import RtspFront
from .scenario import ScenarioStore

RTSP_PORT = 8554
VIDEO_INNER_PORT = 8555


class StreamControl:
    def __init__(self, front, raw, visual):
        self.front = front
        self.raw = raw
        self.visual = visual

    def apply(self, body):
        try:
            changes = json.loads(body.decode("utf-8"))
            if not isinstance(changes, dict):
                raise ValueError("the control is a JSON object")
            for stream, settings in changes.items():
                self._apply(stream, settings)
        except (ValueError, UnicodeDecodeError, OSError) as error:
            return 400, json.dumps({"error": str(error)}).encode("utf-8")
        return 200, b'{"ok":true}'

    def _apply(self, stream, settings):
        if stream not in ("video", "raw") or not isinstance(settings, dict):
            raise ValueError("unknown stream %r" % stream)
        target = self.raw if stream == "raw" else self.visual
        if "mode" in settings:
            self.front.set_mode(stream, settings["mode"])
        if target is None:
            return
        if "script" in settings and stream == "raw":
            target.set_script(settings["script"])
        if settings.get("stall_ms"):
            target.stall(settings["stall_ms"] / 1000.0)
        if settings.get("drop"):
            target.drop()
        if settings.get("end"):
            target.end()

    def restart_rtsp_server(self):
        self.raw.drop()
        if self.visual is not None:
            self.visual.drop()


def _command_server(arguments):
    recorder = Recorder(arguments.records)
    if arguments.protocol == "legacy":
        initial = None
        if arguments.scenario:
            with open(arguments.scenario, encoding="utf-8") as source:
                initial = json.load(source)
        return legacy_server.LegacyCamera(arguments.address, arguments.port, legacy_server.Scenario(initial),
                                          recorder)
    application_id = arguments.app_id or server.generated_application_id()
    return server.FakeCamera(arguments.address, arguments.port, application_id,
                             ScenarioStore.from_file(arguments.scenario), recorder)


def _restart_hook(protocol, control):
    def on_command(name, body):
        if protocol == "legacy":
            if name == "set_reconnect_rtsp":
                control.restart_rtsp_server()
            return
        values = urllib.parse.parse_qs(body.decode("utf-8", errors="replace"))
        if name == "setRtspServerEnable" and values.get("enable_server") == ["2"]:
            control.restart_rtsp_server()
    return on_command


def main():
    parser = peerlib.argument_parser("A fake camera with its command interface and its RTSP streams.")
    parser.add_argument("--protocol", choices=("http", "legacy"), default="http")
    parser.add_argument("--port", type=int, default=server.CAMERA_PORT)
    parser.add_argument("--rtsp-port", type=int, default=RTSP_PORT)
    parser.add_argument("--video-inner-port", type=int, default=VIDEO_INNER_PORT)
    parser.add_argument("--app-id", default=None)
    parser.add_argument("--scenario", default=None, help="the command server's scenario file")
    parser.add_argument("--records", default=None, help="the command server's request records")
    parser.add_argument("--rtsp-records", default=None, help="records of the raw stream's RTSP requests")
    parser.add_argument("--no-video", action="store_true", help="no visual stream (\"/video\" answers 404)")
    parser.add_argument("--video-size", default="640x512")
    parser.add_argument("--fps", type=int, default=25)
    parser.add_argument("--audio", action="store_true", help="add an AAC sound stream to the visual stream")
    parser.add_argument("--raw-script", default=None, help="the raw stream's payload script")
    parser.add_argument("--video-mode", default="serve")
    parser.add_argument("--raw-mode", default="serve")
    arguments = parser.parse_args()
    peerlib.start(arguments)

    commands = _command_server(arguments)
    rtsp_recorder = Recorder(arguments.rtsp_records)
    raw = RawStreamServer(arguments.address, rtsp_recorder, arguments.raw_script)
    visual = None
    if not arguments.no_video:
        from .visual_rtsp import VisualStreamServer
        width, height = (int(value) for value in arguments.video_size.split("x"))
        visual = VisualStreamServer(arguments.address, arguments.video_inner_port, width, height, arguments.fps,
                                    arguments.audio)
    front = RtspFront(arguments.address, arguments.rtsp_port, raw,
                      None if visual is None else arguments.video_inner_port, None, commands.stopping, rtsp_recorder)
    control = StreamControl(front, raw, visual)
    front.control = control.apply
    front.set_mode("video", arguments.video_mode)
    front.set_mode("raw", arguments.raw_mode)
    commands.command_hook = _restart_hook(arguments.protocol, control)
    front.serve()
    threading.Thread(target=commands.serve_forever, daemon=True).start()
    peerlib.ready("%d %d" % (arguments.port, arguments.rtsp_port))
    commands.stopping.wait()
