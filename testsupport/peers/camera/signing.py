"""Sign strings and signatures of the camera's HTTP interface, and the rules that verify them.

The camera's recipe: B = lower-case hex SHA-256 of the parameter document J; the sign string
S = "POST", path, timestamp, application id, algorithm name and B joined by a backslash and a
lower-case n (two characters, not a line feed); the signature is the lower-case hex SHA-256 of
the lower-case hex SHA-256 of S. Written here from that recipe alone, so the fake camera checks
the clients independently of their code.
"""

import hashlib

ALGORITHM = "OV-Algorithm-Sha256"
SEPARATOR = "\\n"  # backslash, n


def sha256_hex(data):
    return hashlib.sha256(data).hexdigest()


def sign_string(method, path, timestamp, application_id, algorithm, body_hash):
    return SEPARATOR.join([method, path, timestamp, application_id, algorithm, body_hash])


def signature(method, path, timestamp, application_id, body_hash, algorithm=ALGORITHM):
    text = sign_string(method, path, timestamp, application_id, algorithm, body_hash)
    return sha256_hex(sha256_hex(text.encode("utf-8")).encode("ascii"))


class Verdict:
    """The outcome of checking one request: ok, or the first reason it was refused."""

    def __init__(self, reason=None):
        self.reason = reason

    @property
    def ok(self):
        return self.reason is None

    def text(self):
        return "ok" if self.ok else "bad-signature: " + self.reason


class SignedJsonRule:
    """A signing variant. Subclasses (or instances with other arguments) describe the variants of
    other clients: the timestamp's digit count (13 for milliseconds, 10 for seconds, None for any),
    the content type they must send (None: not checked) and how the signed document J is taken
    from the body."""

    def __init__(self, timestamp_digits=None, content_type=None, form_prefix=None, empty_body_document=b"{}"):
        self.timestamp_digits = timestamp_digits
        self.content_type = content_type
        self.form_prefix = form_prefix
        self.empty_body_document = empty_body_document

    def signed_document(self, body):
        if not body:
            return self.empty_body_document
        if self.form_prefix and body.startswith(self.form_prefix):
            return body[len(self.form_prefix):]
        return body

    def verify(self, method, path, headers, body, application_id):
        """headers: the request's (name, value) pairs in order. Returns a Verdict."""
        values = {}
        for name, value in headers:
            values.setdefault(name.lower(), value)
        if self.content_type is not None and values.get("content-type") != self.content_type:
            return Verdict("content type %r" % values.get("content-type"))
        if values.get("ov-appid") != application_id:
            return Verdict("application id")
        if values.get("ov-algorithm") != ALGORITHM:
            return Verdict("algorithm")
        timestamp = values.get("ov-timestamp", "")
        if not timestamp.isdigit() or not timestamp.isascii() or (len(timestamp) > 1 and timestamp[0] == "0"):
            return Verdict("timestamp %r" % timestamp)
        if self.timestamp_digits is not None and len(timestamp) != self.timestamp_digits:
            return Verdict("timestamp length %d" % len(timestamp))
        body_hash = sha256_hex(self.signed_document(body))
        expected = signature(method, path, timestamp, application_id, body_hash)
        if values.get("ov-signature") != expected:
            return Verdict("signature")
        return Verdict()


class FormAsJsonRule(SignedJsonRule):
    """The camera stream library's variant: a form body "a=1&b=-2" is signed as the JSON object of
    the same pairs with string values, {"a":"1","b":"-2"} (keys in order, no spaces); a body that
    is already JSON ("{}" of the queries) is signed as it is."""

    def signed_document(self, body):
        if not body or body.startswith(b"{"):
            return super().signed_document(body)
        pairs = [part.split(b"=", 1) for part in body.split(b"&")]
        members = ['"%s":"%s"' % (key.decode("latin-1"), value.decode("latin-1"))
                   for key, value in (pair if len(pair) == 2 else (pair[0], b"") for pair in pairs)]
        return ("{" + ",".join(members) + "}").encode("latin-1")


class ByContentTypeRules:
    """An interface both clients call: the request is checked by the rule for the content type it
    sends (the first rule when none matches)."""

    def __init__(self, *rules):
        self.rules = rules

    def verify(self, method, path, headers, body, application_id):
        sent = next((value for name, value in headers if name.lower() == "content-type"), None)
        rule = next((rule for rule in self.rules if rule.content_type == sent), self.rules[0])
        return rule.verify(method, path, headers, body, application_id)


# The program's own requests: millisecond timestamps, JSON content type whatever the body, an
# empty body signed as "{}", and a "jsonObject=" form prefix left out of the signed document.
PROGRAM_JSON = SignedJsonRule(content_type="application/json;charset=utf-8", form_prefix=b"jsonObject=")

# The camera stream library's requests: second timestamps, the form content type for queries and
# commands alike, form bodies signed as JSON. The video library's requests pass the same rule: they
# send JSON bodies (its commands as indented text) under the form content type, and a JSON body is
# signed as it was sent.
STREAM_FORM = FormAsJsonRule(timestamp_digits=10, content_type="application/x-www-form-urlencoded")
