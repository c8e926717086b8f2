#pragma once

// A SIGTERM (a kill, a desktop or system shutdown) ends the program as a close does, without its
// questions: every event loop of the GUI thread is left, and the end then runs as after a close:
// what the user started is finished while its disk answers, and the log gets its end line. The
// handler only writes a byte into a pipe (async-signal-safe); the GUI thread reads it through a
// socket notifier. A SIGTERM before the event loop runs ends it as soon as it starts; one during the
// end changes nothing. GUI thread, once a QCoreApplication exists; again: nothing.
void installEndOnSignal();
