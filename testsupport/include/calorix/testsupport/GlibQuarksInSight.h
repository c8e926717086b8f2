#pragma once

namespace calorix::testsupport {

// Keeps GLib's first array of quarks in LeakSanitizer's sight. GLib makes that array (2048 entries,
// 16 KB) when it loads and keeps it in a static of its own; once a program interns its 2048th
// string, GLib moves the quarks into a larger array and abandons the first one on purpose (readers
// look quarks up without a lock), which LeakSanitizer then reports as a leak of GLib's with no frame
// of ours. The sound system's plugin registry (GStreamer, started by the first voice note played)
// interns thousands. A test main calls this before its tests: it finds the array through GLib's own
// static and holds a pointer to it, so the check sees that one block, and what only it points to,
// as reachable; every other block stays under the check. Nothing in builds without LeakSanitizer.
void keepGlibQuarksInSight();

} // namespace calorix::testsupport
