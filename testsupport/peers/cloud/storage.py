"""The object storage: GET /<bucket>/<key> with the request signature, objects from the scenario.

Generated contents: byte i of an object is PATTERN[i % len(PATTERN)] with PATTERN[j] =
((j * 131) ^ (j >> 7)) & 0xFF and a prime length, so no power-of-two chunk repeats another
(calorix::testsupport::cloudObjectBytes makes the same bytes)."""

import base64
import hashlib
import hmac
import urllib.parse

PATTERN_LENGTH = 65521
PATTERN = bytes(((j * 131) ^ (j >> 7)) & 0xFF for j in range(PATTERN_LENGTH))
_REPEATED = PATTERN * 17  # any offset below PATTERN_LENGTH plus 16 patterns' worth fits
SEND_CHUNK = 16 * PATTERN_LENGTH


def object_chunks(size, limit=None):
    """The generated contents as chunks, stopping after `limit` bytes when given."""
    end = size if limit is None else min(size, limit)
    sent = 0
    while sent < end:
        offset = sent % PATTERN_LENGTH
        count = min(SEND_CHUNK, end - sent)
        yield _REPEATED[offset:offset + count]
        sent += count


def split_target(path):
    """(bucket, key) of a request target, percent-decoded from UTF-8; None when it is not one."""
    if not path.startswith("/") or "?" in path:
        return None
    bucket, slash, key = path[1:].partition("/")
    if not slash or not bucket or not key:
        return None
    try:
        return (urllib.parse.unquote(bucket, errors="strict"), urllib.parse.unquote(key, errors="strict"))
    except UnicodeDecodeError:
        return None


def string_to_sign(date, bucket, key):
    return "GET\n\n\n" + date + "\n/" + bucket + "/" + key


def verify(headers, bucket, key, key_id, key_secret):
    """"ok" or "bad-signature: <reason>" for a request's Date and Authorization headers."""
    date = headers.get("Date")
    if not date:
        return "bad-signature: no Date"
    authorization = headers.get("Authorization") or ""
    scheme, _, credential = authorization.partition(" ")
    if scheme != "OSS" or ":" not in credential:
        return "bad-signature: no OSS credential"
    given_id, _, given_signature = credential.partition(":")
    if given_id != key_id:
        return "bad-signature: unknown key id"
    digest = hmac.new(key_secret.encode("utf-8"), string_to_sign(date, bucket, key).encode("utf-8"),
                      hashlib.sha1).digest()
    if not hmac.compare_digest(base64.b64encode(digest).decode("ascii"), given_signature):
        return "bad-signature: signature differs"
    return "ok"


def error_body(code, message):
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>%s</Code><Message>%s</Message></Error>"
            % (code, message)).encode("utf-8")
