#pragma once

namespace calorix::testsupport {

// The widgets a widget test program left alive once its tests have run: every window without a
// parent still there after the events and deferred deletions pending at the end have run (the
// windows Qt keeps for itself, such as its tool tip, aside). Each is named on standard error with
// its class, object name, and whether it is shown and styled; returns how many there are.
// LeakSanitizer cannot be relied on for these: Qt keeps pointers to a leaked widget (its posted
// events, the style sheet cache, the window last under the mouse), so it looks reachable.
int reportWidgetsLeftAlive();

} // namespace calorix::testsupport
