"""A camera's FTP server stand-in: pyftpdlib serving a folder the test filled, read-only, to one
user. Prints "READY <port>" when listening and then "COMMAND <verb>" for every command it gets
(verbs only, so no password ever reaches the output)."""

import logging
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import peerlib  # noqa: E402
from pyftpdlib.authorizers import DummyAuthorizer  # noqa: E402
from pyftpdlib.handlers import FTPHandler  # noqa: E402
from pyftpdlib.servers import FTPServer  # noqa: E402


class LoggingHandler(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        print("COMMAND " + cmd, flush=True)
        super().pre_process_command(line, cmd, arg)


def main():
    parser = peerlib.argument_parser(__doc__)
    parser.add_argument("--port", type=int, default=21210)
    parser.add_argument("--root", required=True, help="folder served as the login folder")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    arguments = parser.parse_args()
    peerlib.start(arguments)
    logging.basicConfig(level=logging.WARNING)
    logging.getLogger("pyftpdlib").setLevel(logging.WARNING)

    authorizer = DummyAuthorizer()
    authorizer.add_user(arguments.user, arguments.password, arguments.root, perm="elr")
    LoggingHandler.authorizer = authorizer
    LoggingHandler.banner = "Camera FTP ready"
    server = FTPServer((arguments.address, arguments.port), LoggingHandler)
    peerlib.ready(str(arguments.port))
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
