"""The fake camera's visual stream: gst-rtsp-server with a live test picture encoded by x264 (and,
optionally, a tone encoded as AAC), one shared pipeline for every client, over UDP or TCP. The
front (rtsp_front.py) hands it the connections for "/video"; it listens on an inner port.

Knobs: stall (both valves drop for a while, also in a pipeline made for a client that comes back
during the stall), end (end of stream: the server sends RTCP BYE), drop (remove every client).
Needs Debian's python3 with gi and the GStreamer plugins of scripts/install-deps.
"""

import threading
import time

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

MOUNT = "/video"


def pipeline_description(width, height, fps, audio):
    video = ("videotestsrc is-live=true pattern=ball ! video/x-raw,width=%d,height=%d,framerate=%d/1 "
             "! valve name=videogate drop=false ! x264enc tune=zerolatency speed-preset=ultrafast threads=1 "
             "key-int-max=%d bitrate=800 ! video/x-h264,profile=baseline "
             "! rtph264pay name=pay0 pt=96 config-interval=-1" % (width, height, fps, fps))
    if audio:
        video += (" audiotestsrc is-live=true wave=sine freq=440 ! audio/x-raw,rate=16000,channels=1 "
                  "! valve name=audiogate drop=false ! voaacenc ! rtpmp4gpay name=pay1 pt=97")
    return "( " + video + " )"


class VisualStreamServer:
    def __init__(self, address, port, width=640, height=512, fps=25, audio=False):
        Gst.init(None)
        self._lock = threading.Lock()
        self._stalled_until = 0.0
        self._media = []
        self.server = GstRtspServer.RTSPServer()
        self.server.set_address(address)
        self.server.set_service(str(port))
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(pipeline_description(width, height, fps, audio))
        factory.set_shared(True)
        factory.connect("media-configure", self._on_media_configure)
        self.server.get_mount_points().add_factory(MOUNT, factory)
        self.context = GLib.MainContext.new()
        self.loop = GLib.MainLoop.new(self.context, False)
        if self.server.attach(self.context) == 0:
            raise OSError("the visual stream server cannot listen on %s:%d" % (address, port))
        self.thread = threading.Thread(target=self.loop.run, daemon=True)
        self.thread.start()

    def _on_media_configure(self, factory, media):
        media.connect("unprepared", self._on_media_unprepared)
        with self._lock:
            self._media.append(media)
            left = self._stalled_until - time.monotonic()
        if left > 0:
            self._set_gates(media, True)
            threading.Timer(left, lambda: self._call(self._reopen_gates)).start()

    def _on_media_unprepared(self, media):
        with self._lock:
            if media in self._media:
                self._media.remove(media)

    def _call(self, function):
        """Runs function on the server's main loop."""
        source = GLib.idle_source_new()
        source.set_callback(lambda *unused: function() and False)
        source.attach(self.context)

    @staticmethod
    def _set_gates(media, drop):
        pipeline = media.get_element()
        if pipeline is None:
            return
        for name in ("videogate", "audiogate"):
            gate = pipeline.get_by_name(name)
            if gate is not None:
                gate.set_property("drop", drop)

    def _reopen_gates(self):
        with self._lock:
            if self._stalled_until > time.monotonic():
                return True
            media = list(self._media)
        for item in media:
            self._set_gates(item, False)
        return False

    def stall(self, seconds):
        with self._lock:
            self._stalled_until = time.monotonic() + seconds
            media = list(self._media)
        for item in media:
            self._set_gates(item, True)
        threading.Timer(seconds, lambda: self._call(self._reopen_gates)).start()

    def end(self):
        with self._lock:
            media = list(self._media)
        for item in media:
            pipeline = item.get_element()
            if pipeline is not None:
                pipeline.send_event(Gst.Event.new_eos())

    def drop(self):
        def remove_all():
            self.server.client_filter(lambda server, client: GstRtspServer.RTSPFilterResult.REMOVE)
        self._call(remove_all)
