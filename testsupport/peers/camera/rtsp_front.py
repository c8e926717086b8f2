"""The fake camera's RTSP port (8554): reads the first request of each connection and hands the
connection on by path: "/video" to the visual stream server (passed through byte for byte to its
inner port), "/ir" and "/streamid=3" to the raw stream server. Each of the two streams has a mode:
  "serve"  (default) answer;
  "refuse" reset the connection at its first request, as a camera that refuses it (the request is
           recorded with the verdict "refused" among the RTSP records);
  "silent" accept and read, never answer;
  "off"    answer "404 Not Found".
The same port also takes the stream control as an HTTP request (see streaming.py).
"""

import socket
import struct
import threading

from . import rtsp_messages

MODES = ("serve", "refuse", "silent", "off")
RAW_PATHS = ("/ir", "/streamid=3")


def stream_of(path):
    if path == "/video" or path.startswith("/video/"):
        return "video"
    for raw in RAW_PATHS:
        if path == raw or path.startswith(raw + "/"):
            return "raw"
    return None


def _pump(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    for connection in (source, target):
        try:
            connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


class RtspFront:
    def __init__(self, address, port, raw_server, video_port, control, stopping, recorder=None):
        self.address = address
        self.recorder = recorder  # records the first request of each refused connection
        self.raw_server = raw_server
        self.video_port = video_port  # None: no visual stream
        self.control = control
        self.stopping = stopping
        self.modes = {"video": "serve", "raw": "serve"}
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind((address, port))
        self.listener.listen(16)

    def set_mode(self, stream, mode):
        if stream not in self.modes or mode not in MODES:
            raise ValueError("unknown stream %r or mode %r" % (stream, mode))
        self.modes[stream] = mode

    def serve(self):
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            connection, peer = self.listener.accept()
            threading.Thread(target=self._handle, args=(connection, peer), daemon=True).start()

    def _handle(self, connection, peer):
        reader = rtsp_messages.ConnectionReader(connection)
        try:
            method, url, headers, raw = reader.next_request()
        except (EOFError, OSError):
            connection.close()
            return
        if method == "POST" and url.startswith("/__control/"):
            self._answer_control(connection, headers, raw)
            return
        stream = stream_of(rtsp_messages.url_path(url))
        mode = self.modes.get(stream, "off")
        if stream == "video" and self.video_port is None:
            mode = "off"
        if mode == "refuse":
            if self.recorder is not None:
                self.recorder.record(method, url, list(headers.items()), b"", "refused", raw)
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            connection.close()
        elif mode == "silent":
            self.stopping.wait()
            connection.close()
        elif mode == "off":
            connection.sendall(rtsp_messages.response(headers.get("cseq", "0"), "404 Not Found"))
            connection.close()
        elif stream == "video":
            self._pass_through(connection, raw + bytes(reader.buffer))
        else:
            reader.buffer[:0] = raw
            self.raw_server.handle(connection, reader, peer)

    def _pass_through(self, connection, initial):
        inner = socket.create_connection((self.address, self.video_port))
        inner.sendall(initial)
        threading.Thread(target=_pump, args=(inner, connection), daemon=True).start()
        _pump(connection, inner)

    def _answer_control(self, connection, headers, raw):
        body = raw.split(b"\r\n\r\n", 1)[1]
        status, reply = self.control(body)
        reason = b"OK" if status == 200 else b"Bad Request"
        connection.sendall(b"HTTP/1.1 %d %s\r\nContent-Length: %d\r\nConnection: close\r\n\r\n"
                           % (status, reason, len(reply)) + reply)
        connection.close()
