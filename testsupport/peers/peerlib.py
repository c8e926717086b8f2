"""Shared start-up of the fake peers: arguments, bounded lifetime, readiness line."""

import argparse
import os
import sys
import threading


def argument_parser(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--lifetime", type=float, default=120.0,
                        help="seconds after which the peer ends itself")
    parser.add_argument("--address", default="127.0.0.1",
                        help="loopback address to listen on")
    return parser


def _check_loopback(address):
    if not address.startswith("127."):
        sys.exit("peers listen on loopback addresses only, not " + address)


def start(arguments):
    """Checks the address and arms the lifetime guard: the peer ends itself when its time is up or
    when the test process that started it is gone."""
    _check_loopback(arguments.address)
    parent = os.getppid()

    def guard():
        remaining = arguments.lifetime
        while remaining > 0:
            threading.Event().wait(min(0.5, remaining))
            remaining -= 0.5
            if os.getppid() != parent:
                break
        os._exit(0)

    threading.Thread(target=guard, daemon=True).start()


def ready(info=""):
    print(("READY " + info).rstrip(), flush=True)


def read_request_body(handler, limit):
    """The body of an http.server request, by its Content-Length; ValueError when that is not a
    number, negative or over limit."""
    length = int(handler.headers.get("Content-Length") or 0)
    if length < 0 or length > limit:
        raise ValueError("request body of %d bytes" % length)
    return handler.rfile.read(length) if length else b""
