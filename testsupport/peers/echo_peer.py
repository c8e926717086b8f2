"""A TCP peer that answers each connection with "echo:" and what it received, for the harness tests."""

import socketserver

import peerlib


class EchoHandler(socketserver.StreamRequestHandler):
    def handle(self):
        received = self.rfile.read()
        self.wfile.write(b"echo:" + received)


def main():
    parser = peerlib.argument_parser(__doc__)
    parser.add_argument("--port", type=int, required=True)
    arguments = parser.parse_args()
    peerlib.start(arguments)
    socketserver.TCPServer.allow_reuse_address = True
    with socketserver.ThreadingTCPServer((arguments.address, arguments.port), EchoHandler) as server:
        peerlib.ready(str(arguments.port))
        server.serve_forever()


if __name__ == "__main__":
    main()
