"""The fake camera's raw (Y16) stream: a small RTSP server with one data stream ("m=application")
that replays a payload script (raw_script.py) in a loop, one RTP packet per script packet, paced at
the script's frame rate. The client chooses the transport in SETUP: TCP-interleaved or UDP.

Knobs (through the stream control, see streaming.py): stall (send nothing for a while), end (an
RTCP BYE, then nothing), drop (close every session), another script at the next packet.
"""

import random
import socket
import struct
import threading
import time

from . import rtsp_messages
from .raw_script import RawScript

PAYLOAD_TYPE = 96
CLOCK_RATE = 90000
SESSION_TIMEOUT = 60


def rtp_packet(sequence, timestamp, ssrc, payload, marker):
    first = 0x80
    second = PAYLOAD_TYPE | (0x80 if marker else 0)
    return struct.pack(">BBHII", first, second, sequence & 0xFFFF, timestamp & 0xFFFFFFFF, ssrc) + payload


def rtcp_bye(ssrc):
    return struct.pack(">BBHI", 0x81, 203, 1, ssrc)


class RawSession:
    """One client connection: answers its requests and, once playing, sends the script."""

    def __init__(self, server, connection, reader, address):
        self.server = server
        self.connection = connection
        self.reader = reader
        self.address = address
        self.write_lock = threading.Lock()
        self.closed = threading.Event()
        self.sender = None
        self.transport = None  # ("tcp", rtp channel, rtcp channel) or ("udp", rtp port, rtcp port)
        self.udp = None
        self.session_id = "%08X" % random.getrandbits(32)
        self.ssrc = random.getrandbits(32)

    def run(self):
        try:
            while not self.closed.is_set():
                method, url, headers, raw = self.reader.next_request()
                self.server.recorder.record(method, rtsp_messages.url_path(url), sorted(headers.items()), b"",
                                            "ok", raw)
                if not self.answer(method, url, headers):
                    break
        except (EOFError, OSError):
            pass
        finally:
            self.close()

    def send(self, data):
        with self.write_lock:
            self.connection.sendall(data)

    def answer(self, method, url, headers):
        cseq = headers.get("cseq", "0")
        session = [("Session", "%s;timeout=%d" % (self.session_id, SESSION_TIMEOUT))]
        if method == "OPTIONS":
            self.send(rtsp_messages.response(cseq, headers=[
                ("Public", "OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN, GET_PARAMETER, SET_PARAMETER")]))
        elif method == "DESCRIBE":
            base = url.rstrip("/") + "/"
            host = self.server.address
            sdp = ("v=0\r\no=- 0 0 IN IP4 %s\r\ns=raw\r\nc=IN IP4 %s\r\nt=0 0\r\na=control:*\r\n"
                   "m=application 0 RTP/AVP %d\r\na=rtpmap:%d x-raw-frames/%d\r\na=control:track0\r\n"
                   % (host, host, PAYLOAD_TYPE, PAYLOAD_TYPE, CLOCK_RATE)).encode("ascii")
            self.send(rtsp_messages.response(cseq, headers=[("Content-Base", base),
                                                            ("Content-Type", "application/sdp")], body=sdp))
        elif method == "SETUP":
            reply = self.setup(headers.get("transport", ""))
            if reply is None:
                self.send(rtsp_messages.response(cseq, "461 Unsupported Transport"))
            else:
                self.send(rtsp_messages.response(cseq, headers=[("Transport", reply)] + session))
        elif method == "PLAY":
            self.send(rtsp_messages.response(cseq, headers=session + [("Range", "npt=0.000-")]))
            if self.sender is None and self.transport is not None:
                self.sender = threading.Thread(target=self.stream, daemon=True)
                self.sender.start()
        elif method == "TEARDOWN":
            self.send(rtsp_messages.response(cseq, headers=session))
            return False
        else:
            self.send(rtsp_messages.response(cseq, headers=session))
        return True

    def setup(self, transport):
        for option in transport.split(","):
            fields = option.strip().split(";")
            values = dict(field.split("=", 1) for field in fields if "=" in field)
            if fields[0] == "RTP/AVP/TCP" and "interleaved" in values:
                rtp, _, rtcp = values["interleaved"].partition("-")
                self.transport = ("tcp", int(rtp), int(rtcp or int(rtp) + 1))
                return "RTP/AVP/TCP;unicast;interleaved=%s-%s;ssrc=%08X" % (rtp, rtcp or int(rtp) + 1, self.ssrc)
            if fields[0] in ("RTP/AVP", "RTP/AVP/UDP") and "client_port" in values:
                rtp, _, rtcp = values["client_port"].partition("-")
                self.udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                self.udp.bind((self.server.address, 0))
                own = self.udp.getsockname()[1]
                self.transport = ("udp", int(rtp), int(rtcp or int(rtp) + 1))
                return "RTP/AVP;unicast;client_port=%s-%s;server_port=%d-%d;ssrc=%08X" % (
                    rtp, rtcp or int(rtp) + 1, own, own + 1, self.ssrc)
        return None

    def deliver(self, packet, rtcp=False):
        kind, rtp_target, rtcp_target = self.transport
        if kind == "tcp":
            channel = rtcp_target if rtcp else rtp_target
            self.send(struct.pack(">cBH", b"$", channel, len(packet)) + packet)
        else:
            self.udp.sendto(packet, (self.address[0], rtcp_target if rtcp else rtp_target))

    def stream(self):
        sequence = random.getrandbits(16)
        number = 0
        start = time.monotonic()
        frame = 0
        try:
            while not self.closed.is_set():
                script = self.server.script
                if script is None or not script.packets:
                    self.closed.wait(0.05)
                    continue
                for payload, ends_frame in script.packets:
                    if self.closed.is_set() or script is not self.server.script:
                        break
                    self.server.wait_while_stalled(self.closed)
                    if self.server.ended.is_set():
                        self.deliver(rtcp_bye(self.ssrc), rtcp=True)
                        self.closed.wait()
                        return
                    if script.sequenced:
                        payload = RawScript.prefix(number) + payload
                    number += 1
                    timestamp = frame * CLOCK_RATE // script.frames_per_second
                    self.deliver(rtp_packet(sequence, timestamp, self.ssrc, payload, ends_frame))
                    sequence += 1
                    if ends_frame:
                        frame += 1
                        delay = start + frame / script.frames_per_second - time.monotonic()
                        if delay > 0:
                            self.closed.wait(delay)
                        else:
                            start -= delay  # late: keep the pace from now on
        except OSError:
            self.close()

    def close(self):
        if self.closed.is_set():
            return
        self.closed.set()
        self.server.forget(self)
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.connection.close()
        if self.udp is not None:
            self.udp.close()


class RawStreamServer:
    def __init__(self, address, recorder, script_path=None):
        self.address = address
        self.recorder = recorder
        self.script = RawScript.load(script_path) if script_path else None
        self.ended = threading.Event()
        self._lock = threading.Lock()
        self._stalled_until = 0.0
        self._sessions = set()

    def handle(self, connection, reader, address):
        session = RawSession(self, connection, reader, address)
        with self._lock:
            self._sessions.add(session)
        session.run()

    def forget(self, session):
        with self._lock:
            self._sessions.discard(session)

    def set_script(self, path):
        self.script = RawScript.load(path)

    def stall(self, seconds):
        with self._lock:
            self._stalled_until = time.monotonic() + seconds

    def wait_while_stalled(self, closed):
        while True:
            with self._lock:
                left = self._stalled_until - time.monotonic()
            if left <= 0 or closed.is_set():
                return
            closed.wait(min(left, 0.05))

    def end(self):
        self.ended.set()

    def drop(self):
        with self._lock:
            sessions = list(self._sessions)
        for session in sessions:
            session.close()
