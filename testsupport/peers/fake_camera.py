"""Starts the fake camera of testsupport/peers/camera (see its README.md)."""

from camera.server import main

if __name__ == "__main__":
    main()
