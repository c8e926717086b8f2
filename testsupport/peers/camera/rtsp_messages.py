"""Reading and answering RTSP requests on a TCP connection (the raw stream server and the front
that dispatches connections by path share it)."""

MAX_HEAD = 64 * 1024


class ConnectionReader:
    """Reads RTSP requests from a socket; interleaved binary frames ('$', channel, length) that a
    client sends on the same connection (its RTCP reports) are skipped."""

    def __init__(self, connection, initial=b""):
        self.connection = connection
        self.buffer = bytearray(initial)

    def _fill(self):
        chunk = self.connection.recv(65536)
        if not chunk:
            raise EOFError()
        self.buffer += chunk

    def next_request(self):
        """(method, url, headers {lower-case name: value}, raw bytes); EOFError at the end."""
        while True:
            while self.buffer[:1] == b"$":
                while len(self.buffer) < 4:
                    self._fill()
                length = int.from_bytes(self.buffer[2:4], "big")
                while len(self.buffer) < 4 + length:
                    self._fill()
                del self.buffer[:4 + length]
            end = self.buffer.find(b"\r\n\r\n")
            if end >= 0:
                break
            if len(self.buffer) > MAX_HEAD:
                raise EOFError()
            self._fill()
        head = bytes(self.buffer[:end]).decode("latin-1")
        lines = head.split("\r\n")
        headers = {}
        for line in lines[1:]:
            name, _, value = line.partition(":")
            headers[name.strip().lower()] = value.strip()
        length = int(headers.get("content-length", "0") or 0)
        total = end + 4 + length
        while len(self.buffer) < total:
            self._fill()
        raw = bytes(self.buffer[:total])
        del self.buffer[:total]
        parts = lines[0].split(" ")
        method = parts[0] if parts else ""
        url = parts[1] if len(parts) > 1 else ""
        return method, url, headers, raw


def url_path(url):
    """The path of an rtsp:// URL ("/video", "/ir", "/streamid=3/track0")."""
    if "://" in url:
        rest = url.split("://", 1)[1]
        slash = rest.find("/")
        return rest[slash:] if slash >= 0 else "/"
    return url


def response(cseq, status="200 OK", headers=(), body=b""):
    lines = ["RTSP/1.0 " + status, "CSeq: " + cseq]
    lines += ["%s: %s" % pair for pair in headers]
    if body:
        lines.append("Content-Length: %d" % len(body))
    return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1") + body
