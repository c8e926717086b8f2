"""Starts one whole fake camera with its RTSP streams (testsupport/peers/camera/streaming.py)."""

from camera.streaming import main

if __name__ == "__main__":
    main()
