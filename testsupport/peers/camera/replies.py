"""Canned reply bodies by name. A scenario names one; a route supplies its success message."""

import json

OVERSIZE_BYTES = 70 * 1024  # beyond the clients' 64 KiB limit


def _json(document):
    return json.dumps(document, separators=(",", ":")).encode("utf-8")


def body(kind, success_message=None):
    """The reply body of kind. success_message is the route's "message" member (None: none)."""
    success = {"retcode": 0, "retmsg": "success"}
    if success_message is not None:
        success["message"] = success_message
    if kind == "success":
        return _json(success)
    if kind == "other":
        return _json({"retcode": 1, "retmsg": "failed", "message": success_message or {}})
    if kind == "other_case":
        return _json({"retcode": 0, "retmsg": "Success", "message": success_message or {}})
    if kind == "non_string":
        return _json({"retcode": 0, "retmsg": 1, "message": success_message or {}})
    if kind == "only_retmsg":
        return _json({"retmsg": "success"})
    if kind == "no_retmsg":
        return _json({"retcode": 0, "message": success_message or {}})
    if kind == "message_not_object":
        return _json({"retcode": 0, "retmsg": "success", "message": "text"})
    if kind == "no_device_type":
        return _json({"retcode": 0, "retmsg": "success", "message": {}})
    if kind == "not_json":
        return b"this is not json"
    if kind == "array":
        return _json([success])
    if kind == "oversize":
        padded = dict(success)
        padded["padding"] = "x" * OVERSIZE_BYTES
        return _json(padded)
    raise ValueError("unknown reply kind " + repr(kind))


def bad_signature():
    return _json({"retcode": 401, "retmsg": "signature error"})


def not_found():
    return _json({"retcode": 404, "retmsg": "no such interface"})
