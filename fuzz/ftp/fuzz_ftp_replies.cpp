// Control-connection bytes cut into replies, fed in pieces whose size the first byte chooses, and
// the passive-mode readers over every reply's text.

#include "calorix/ftp/FtpProtocol.h"

#include <cstdint>
#include <cstdlib>

using namespace calorix::ftp;

// Feeds one reply parser piece by piece and empties its queue after each piece, so replies are
// checked as soon as they are complete. Each reply's text goes to both port readers, whatever its
// code, and a port they return must not be 0. The first refused piece ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype pieceSize = 1 + data[0] % 64;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype total = static_cast<qsizetype>(size - 1);
    FtpReplyParser parser;
    for (qsizetype offset = 0; offset < total; offset += pieceSize) {
        const bool ok = parser.feed(bytes + offset, qMin(pieceSize, total - offset));
        if (ok == parser.failed())
            std::abort();
        // Runs before the test of ok, so replies completed ahead of a refusal in the same piece
        // are checked too.
        while (parser.hasReply()) {
            const FtpReply reply = parser.takeReply();
            if (reply.code < 100 || reply.code > 599 || reply.text.size() > kMaxReplyBytes)
                std::abort();
            if (const std::optional<quint16> port = parseEpsvPort(reply.text); port && *port == 0)
                std::abort();
            if (const std::optional<PassiveAddress> address = parsePasvReply(reply.text); address && address->port == 0)
                std::abort();
        }
        if (!ok)
            break;
    }
    return 0;
}
