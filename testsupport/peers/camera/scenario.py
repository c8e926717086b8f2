"""Per-path behaviour of the fake camera, loaded from a JSON file at start and changeable while it
runs through the control path.

A scenario file maps a request path to an object with any of:
  "reply":       a reply kind of replies.py (default "success")
  "body":        a literal reply body (text), used instead of "reply"
  "device_type": the device type a successful getDeviceInfo reports
  "status":      the HTTP status (default 200)
  "delay_ms":    wait this long before answering (default 0)
  "mode":        "answer" (default), "never" (hold the connection, never answer) or
                 "close_mid_reply" (send the headers and half the body, then close)
Paths not named behave as defaults.
"""

import copy
import json
import threading

DEFAULTS = {"reply": "success", "status": 200, "delay_ms": 0, "mode": "answer"}
MODES = ("answer", "never", "close_mid_reply")


class ScenarioStore:
    def __init__(self, initial=None):
        self._lock = threading.Lock()
        self._paths = {}
        if initial:
            self.update(initial)

    @classmethod
    def from_file(cls, path):
        if not path:
            return cls()
        with open(path, encoding="utf-8") as source:
            return cls(json.load(source))

    def update(self, changes):
        """Merges {path: {key: value}} into the store; a path mapped to null is reset."""
        if not isinstance(changes, dict):
            raise ValueError("a scenario is a JSON object of paths")
        with self._lock:
            for path, settings in changes.items():
                if settings is None:
                    self._paths.pop(path, None)
                    continue
                if not isinstance(settings, dict):
                    raise ValueError("scenario of %s is not an object" % path)
                if settings.get("mode", "answer") not in MODES:
                    raise ValueError("unknown mode %r" % settings.get("mode"))
                self._paths.setdefault(path, {}).update(settings)

    def for_path(self, path):
        with self._lock:
            settings = copy.deepcopy(DEFAULTS)
            settings.update(self._paths.get(path, {}))
            return settings
