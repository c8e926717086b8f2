"""Behaviour of the fake cloud, from a JSON file that is read again for every request, so a test
changes it by rewriting the file (write a temporary file and rename it over the old one). A missing
or empty file means defaults everywhere.

Account role: an object from request path to settings (README.md lists them).
Storage role: {"objects": {"<bucket>/<key>": settings}}.
"""

import json
import os

MODES = ("answer", "never", "close_mid_body", "hold_mid_body")


class ScenarioFile:
    def __init__(self, path):
        self._path = path

    def load(self):
        if not self._path or not os.path.exists(self._path):
            return {}
        with open(self._path, encoding="utf-8") as source:
            text = source.read()
        if not text.strip():
            return {}
        document = json.loads(text)
        if not isinstance(document, dict):
            raise ValueError("a scenario is a JSON object")
        return document

    def for_path(self, path):
        settings = self.load().get(path) or {}
        return _checked(settings)

    def for_object(self, bucket, key):
        objects = self.load().get("objects") or {}
        settings = objects.get(bucket + "/" + key)
        return None if settings is None else _checked(settings)


def _checked(settings):
    if not isinstance(settings, dict):
        raise ValueError("scenario settings are an object")
    if settings.get("mode", "answer") not in MODES:
        raise ValueError("unknown mode %r" % settings.get("mode"))
    return settings
