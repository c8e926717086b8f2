"""The account service: login, verification codes, password resets and the gallery lists.

Every path answers a form-encoded POST with JSON. Gallery rows are generated from their index, so a
test knows what row n holds (device_row, analyse_row)."""

import json
import urllib.parse

LOGIN = "/v1/user/login"
DEVICE_LIST = "/v1/gallery/deviceList"
ANALYSE_LIST = "/v1/gallery/analyseList"
PATHS = (
    LOGIN,
    "/v1/user/checkcode",
    "/v1/user/mailverificationcode",
    "/v1/user/mailboxretrievepassword",
    "/v1/user/phoneretrievepassword",
    DEVICE_LIST,
    ANALYSE_LIST,
)
DEFAULT_TOKEN = "fake-token-5f1c"
PAGE_ROWS = 100


def device_row(index):
    return {
        "mac_address": "00:1A:2B:%02X:%02X:%02X" % ((index >> 16) & 0xFF, (index >> 8) & 0xFF, index & 0xFF),
        "bucket_name": "bucket-%d" % index,
        "last_operate_time": 1700000000 + index,
        "last_login_time": 1710000000 + index,
    }


def analyse_row(index):
    return {
        "file_name": "IRI_%05d.jpg" % index,
        "storage_type": "files-bucket",
        "mark": "device/%d/IRI_%05d.jpg" % (index // 1000, index),
    }


def form_fields(body):
    """The form's fields in order, decoded as a service would ("+" is a blank)."""
    text = body.decode("utf-8", errors="replace")
    return urllib.parse.parse_qsl(text, keep_blank_values=True)


def _number(fields, name, default):
    for field, value in fields:
        if field == name:
            try:
                return int(value)
            except ValueError:
                return default
    return default


def gallery_rows(path, fields, settings):
    """The rows of a gallery page under the settings: "count" rows in all, sliced by start and
    limit ("ignore_limit": all from start); "endless": "distinct" (100 new rows for every start)
    or "repeat" (rows 0-99 whatever the start)."""
    make_row = device_row if path == DEVICE_LIST else analyse_row
    start = _number(fields, "start", 0)
    limit = _number(fields, "limit", PAGE_ROWS)
    endless = settings.get("endless")
    if endless == "distinct":
        indices = range(start, start + PAGE_ROWS)
    elif endless == "repeat":
        indices = range(0, PAGE_ROWS)
    else:
        count = int(settings.get("count", 0))
        end = count if settings.get("ignore_limit") else min(count, start + limit)
        indices = range(start, max(start, end))
    return [make_row(index) for index in indices]


def holds_back(path, fields, settings):
    """True when the page should never be answered ("never_from_start": n, for starts >= n)."""
    threshold = settings.get("never_from_start")
    return path in (DEVICE_LIST, ANALYSE_LIST) and threshold is not None and \
        _number(fields, "start", 0) >= int(threshold)


def reply_body(path, fields, settings):
    """The default JSON answer of a known path."""
    if path == LOGIN:
        document = {"success": 1, "token": settings.get("token", DEFAULT_TOKEN)}
    elif path in (DEVICE_LIST, ANALYSE_LIST):
        document = {"success": 1, "rows": gallery_rows(path, fields, settings)}
    else:
        document = {"success": 1}
    return json.dumps(document, separators=(",", ":")).encode("utf-8")
