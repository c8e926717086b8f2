#pragma once

namespace calorix::livestream {

// The library's own threads mark themselves, so the session can tell a call from inside one of
// its callbacks (an open or a close there would wait for the very thread it runs on) and knows
// when a stream object cannot be destroyed on the spot (it would join the calling thread).

// The threads of the stream objects: readers, receivers, decoders, watchdogs, processing.
void markStreamThread(const char* name);
// The thread on which the session closes itself.
void markSelfCloseThread();

bool isStreamThread();
// A stream thread or the self-close thread.
bool isLibraryThread();

} // namespace calorix::livestream
