#!/usr/bin/python3
"""stalling_folder.py SOURCE MOUNT CONTROL: SOURCE mirrored at MOUNT (FUSE, default
options: the kernel drops a file's cached pages at each open), whose files stop answering as the
file CONTROL says. CONTROL holds one word, read again at every operation:
  answer   every operation answers
  dead     opening, making, reading and writing any regular file blocks (a disk that died)
  once     the first open of each file reads; the reads of its later opens block (a disk that
           answered once, then died: what was read before is no longer cached)
  stall OPERATION...   the operations named block, each on its own, under any path but the mount's
           root: getattr (stats), readdir (listings), access, open-read, open-write (an open of an
           existing file for writing or truncating), create, read, write, rename, unlink, mkdir,
           fsync
A blocked operation waits until CONTROL says answer, or 60 s at most, or until the thread that asked
is being killed (its program crashed or was killed: the kernel waits for the answer before that thread
can end, and a crash's core dump before the program can), then answers. Every open of a
file is written to CONTROL.opens (its path in the folder, a line each) as it starts, so a test can
tell that what it walked reached the disk at all, and CONTROL.blocked holds how many operations are
blocked now, so a test's stall limit can count only while the disk holds one. Stops at SIGTERM or an
unmount (fusermount -u -z MOUNT); and when its standard input ends, unmounts lazily and stops: the
program that started it holds that pipe, which closes however the program ends (a crash, a kill), so
no folder is left mounted and nothing holds the program's output after it."""
import errno
import os
import signal
import subprocess
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations, fuse_get_context

SOURCE, MOUNT, CONTROL = sys.argv[1:4]
OPENS = open(CONTROL + ".opens", "a", buffering=1)
STALLS = open(CONTROL + ".stalls", "a", buffering=1)
LONGEST_STALL_SECONDS = 60.0
lock = threading.Lock()
opens = {}
handle_opens = {}
blocked = 0


def word():
    try:
        with open(CONTROL) as control:
            return control.read().strip() or "answer"
    except OSError:
        return "answer"


def stalls(operation):
    words = word().split()
    return len(words) > 1 and words[0] == "stall" and operation in words[1:]


def count_blocked(step):
    global blocked
    with lock:
        blocked += step
        with open(CONTROL + ".blocked.new", "w") as count:
            count.write("%d\n" % blocked)
        os.replace(CONTROL + ".blocked.new", CONTROL + ".blocked")


def is_ending(thread):
    """Whether the thread (of any process) is gone or has a SIGKILL pending: its program is ending."""
    try:
        with open("/proc/%d/status" % thread) as status:
            for line in status:
                if line.startswith("SigPnd:"):
                    return int(line.split()[1], 16) & (1 << (signal.SIGKILL - 1)) != 0
    except OSError:
        return True
    return False


def wait_while(still_stalls, operation="", path=""):
    if not still_stalls():
        return
    asker = fuse_get_context()[2]
    with lock:
        STALLS.write("%s %s\n" % (operation, path))
    count_blocked(1)
    try:
        end = time.monotonic() + LONGEST_STALL_SECONDS
        while time.monotonic() < end and still_stalls() and not (asker > 0 and is_ending(asker)):
            time.sleep(0.02)
    finally:
        count_blocked(-1)


def stall(operation, path):
    """Blocks while CONTROL names operation among those to stall (never the mount's root)."""
    if path != "/":
        wait_while(lambda: stalls(operation), operation, path)


def end_with_the_program():
    try:
        # Unbuffered: a buffered reader's lock would hold the interpreter's own end.
        while os.read(sys.stdin.fileno(), 4096):
            pass
    except OSError:
        pass
    # The mount goes once nothing holds it (what the program's threads had blocked ended with them),
    # and the folder's loop with it; what a living program still holds open is served a while more.
    subprocess.run(["fusermount", "-u", "-z", MOUNT], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    threading.Event().wait(10.0)
    os._exit(0)


class StallingFolder(Operations):
    def _source(self, path):
        return os.path.join(SOURCE, path.lstrip("/"))

    def getattr(self, path, fh=None):
        stall("getattr", path)
        st = os.lstat(self._source(path))
        return {key: getattr(st, key) for key in ("st_atime", "st_ctime", "st_gid", "st_mode", "st_mtime",
                                                  "st_nlink", "st_size", "st_uid")}

    def readdir(self, path, fh):
        stall("readdir", path)
        return [".", ".."] + os.listdir(self._source(path))

    def statfs(self, path):
        st = os.statvfs(self._source(path))
        return {key: getattr(st, key) for key in ("f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail",
                                                  "f_ffree", "f_files", "f_flag", "f_frsize", "f_namemax")}

    def access(self, path, mode):
        stall("access", path)
        if not os.access(self._source(path), mode):
            raise FuseOSError(errno.EACCES)

    def _opened(self, path, handle):
        with lock:
            opens[path] = opens.get(path, 0) + 1
            handle_opens[handle] = opens[path]
        return handle

    def open(self, path, flags):
        with lock:
            OPENS.write(path + "\n")
        writes = flags & (os.O_WRONLY | os.O_RDWR | os.O_TRUNC)
        stall("open-write" if writes else "open-read", path)
        wait_while(lambda: word() == "dead", "open", path)
        return self._opened(path, os.open(self._source(path), flags & ~os.O_CREAT))

    def create(self, path, mode, fi=None):
        with lock:
            OPENS.write(path + "\n")
        stall("create", path)
        wait_while(lambda: word() == "dead", "create", path)
        return self._opened(path, os.open(self._source(path), os.O_RDWR | os.O_CREAT | os.O_TRUNC, mode))

    def write(self, path, data, offset, fh):
        stall("write", path)
        wait_while(lambda: word() == "dead", "write", path)
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        stall("write", path)
        wait_while(lambda: word() == "dead", "write", path)
        if fh is not None:
            os.ftruncate(fh, length)
        else:
            os.truncate(self._source(path), length)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        stall("fsync", path)
        wait_while(lambda: word() == "dead", "fsync", path)
        return 0

    def unlink(self, path):
        stall("unlink", path)
        os.unlink(self._source(path))

    def rename(self, old, new):
        stall("rename", new)
        os.rename(self._source(old), self._source(new))

    def mkdir(self, path, mode):
        stall("mkdir", path)
        os.mkdir(self._source(path), mode)

    def rmdir(self, path):
        stall("unlink", path)
        os.rmdir(self._source(path))

    def chmod(self, path, mode):
        os.chmod(self._source(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self._source(path), uid, gid)

    def utimens(self, path, times=None):
        os.utime(self._source(path), times)

    def read(self, path, size, offset, fh):
        with lock:
            nth_open = handle_opens.get(fh, 1)
        stall("read", path)
        wait_while(lambda: word() == "dead" or (word() == "once" and nth_open > 1), "read", path)
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        with lock:
            handle_opens.pop(fh, None)
        os.close(fh)
        return 0


if __name__ == "__main__":
    threading.Thread(target=end_with_the_program, daemon=True).start()
    FUSE(StallingFolder(), MOUNT, foreground=True, nothreads=False, fsname="calorix-stalling-folder",
         attr_timeout=0, entry_timeout=0)
