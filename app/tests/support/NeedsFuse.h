#pragma once

namespace calorix::apptest {

// Where no FUSE folder can be mounted (no /dev/fuse, no fusermount, no fusepy), a test that needs one
// skips with these words before its reason: scripts/test finds them in the tests' output, says which
// tests skipped and why, and fails a run under CI that has any. A program all of whose tests skipped
// is reported skipped by ctest (AppTestMain.cpp).
inline constexpr char kNeedsFuse[] = "needs FUSE (/dev/fuse and fusermount), which this machine lacks: ";

} // namespace calorix::apptest
