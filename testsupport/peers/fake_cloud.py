"""Starts the fake cloud service of testsupport/peers/cloud (see its README.md)."""

from cloud.server import main

if __name__ == "__main__":
    main()
