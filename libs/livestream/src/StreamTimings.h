#pragma once

#include "calorix/common/SteadyClock.h"

#include <chrono>

namespace calorix::livestream {

// The waits of the stream paths in one record, so tests can shorten them; the defaults are the
// shipped values.
struct StreamTimings {
    // The visual receiver's watchdog looks at the unit count this often; one tick without a new
    // unit restarts the session, three in a row end it.
    std::chrono::milliseconds watchdogTick{1000};
    // A visual session attempt must be established this soon after it began (and a restarted one
    // must deliver its first payload this soon, or the wait counts as a stall).
    std::chrono::milliseconds visualStartTimeout{5000};
    // An open of the raw stream is abandoned after this long.
    std::chrono::milliseconds rawOpenTimeout{5000};
    // A raw read is abandoned after this many checks of the demuxer's interrupt callback (it
    // checks about ten times a second while waiting for data).
    int rawReadPollLimit = 100;
    // The decode thread waits this long for a unit before it looks at the receiver again; the
    // receiver's end wakes it at once, so this only bounds a wait nothing else ends.
    std::chrono::milliseconds decodeIdleWait{1000};
    // The clock the visual receiver's watchdog ticks and start time-outs run on; tests step their
    // own, so a stream the scheduler starves for a moment is never taken for a stalled one. FFmpeg's
    // own socket time-out (visualStartTimeout) stays on the system's.
    SteadyClock* visualClock = &SteadyClock::system();
};

} // namespace calorix::livestream
