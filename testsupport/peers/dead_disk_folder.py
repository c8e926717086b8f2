#!/usr/bin/python3
"""A folder on a disk that stops answering, for tests of what the program does then.

dead_disk_folder.py SOURCE MOUNTPOINT mounts a read-only mirror of SOURCE at MOUNTPOINT (FUSE, through
python3-fusepy). A read of a file whose name holds "stalled" blocks, as a dead share's does, until a
line "release" comes on standard input or that input ends; every other operation answers at once.
It prints "mounted" once the mirror is in place and "stalled <path>" whenever a read starts to
block. It ends when the mirror is unmounted (umount MOUNTPOINT), and unmounts it and ends when its
standard input ends.
"""

import errno
import os
import subprocess
import sys
import threading

from fusepy import FUSE, FuseOSError, Operations

released = threading.Event()


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def watch_input(mountpoint):
    """A line "release" lets the blocked reads go; the input's end lets them go too, and unmounts the
    mirror (lazily) and ends the peer: the test program holds that pipe, which closes however it ends."""
    said = b""
    while True:
        try:
            # Unbuffered: a buffered reader's lock would hold the interpreter's own end.
            chunk = os.read(sys.stdin.fileno(), 4096)
        except OSError:
            chunk = b""
        if not chunk:
            break
        said += chunk
        if b"release" in said.split(b"\n"):
            released.set()
    released.set()
    subprocess.run(["fusermount", "-u", "-z", mountpoint], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    # What the program still holds open is served a while more.
    threading.Event().wait(10.0)
    os._exit(0)


class DeadDiskFolder(Operations):
    def __init__(self, source):
        self.source = source

    def real(self, path):
        return os.path.join(self.source, path.lstrip("/"))

    def init(self, path):
        say("mounted")

    def getattr(self, path, fh=None):
        status = os.lstat(self.real(path))
        return {key: getattr(status, key) for key in ("st_atime", "st_ctime", "st_gid", "st_mode", "st_mtime",
                                                      "st_nlink", "st_size", "st_uid")}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self.real(path))

    def statfs(self, path):
        status = os.statvfs(self.real(path))
        return {key: getattr(status, key) for key in ("f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail",
                                                      "f_ffree", "f_files", "f_flag", "f_frsize", "f_namemax")}

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise FuseOSError(errno.EROFS)
        return os.open(self.real(path), os.O_RDONLY)

    def read(self, path, size, offset, fh):
        if "stalled" in os.path.basename(path) and not released.is_set():
            say("stalled " + path)
            released.wait()
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0


def main():
    source, mountpoint = sys.argv[1:3]
    threading.Thread(target=watch_input, args=(mountpoint,), daemon=True).start()
    FUSE(DeadDiskFolder(source), mountpoint, foreground=True, nothreads=False, ro=True, fsname="deaddiskfolder")


if __name__ == "__main__":
    main()
