"""Starts the fake older camera of testsupport/peers/camera/legacy_server.py."""

from camera.legacy_server import main

if __name__ == "__main__":
    main()
