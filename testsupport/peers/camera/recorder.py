"""Records every request as one JSON line, written and flushed before the camera answers, so a
test that got its reply finds the request in the file."""

import json
import threading


class Recorder:
    def __init__(self, path):
        self._lock = threading.Lock()
        self._file = open(path, "a", encoding="utf-8") if path else None

    def record(self, method, path, headers, body, verdict, head=b""):
        entry = {
            "method": method,
            "path": path,
            "headers": [[name, value] for name, value in headers],
            "body": body.decode("utf-8", errors="backslashreplace"),
            "verdict": verdict,
            "head": head.decode("latin-1"),
        }
        line = json.dumps(entry, ensure_ascii=False)
        with self._lock:
            if self._file:
                self._file.write(line + "\n")
                self._file.flush()
