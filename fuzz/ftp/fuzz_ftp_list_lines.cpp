// Listing bytes cut into lines and parsed, fed in pieces whose size the first byte chooses, and the
// whole input read as one line.

#include "calorix/ftp/FtpProtocol.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace calorix::ftp;

// Drives one listing parser from the first piece to finish, then aborts if its verdict, entry
// count or entries break a rule. The single-line parser runs afterwards even when the listing was
// refused. Both get the same fixed date, so a run does not depend on the clock.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QDate today(2024, 3, 10);
    // Ranges from 1 to 128, so the loop always advances: a first byte of 200 gives 1 + 72 = 73.
    const qsizetype pieceSize = 1 + data[0] % 128;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype total = static_cast<qsizetype>(size - 1);
    FtpListingParser parser(today);
    std::vector<FtpUrlInfo> entries;
    bool ok = true;
    for (qsizetype offset = 0; ok && offset < total; offset += pieceSize)
        ok = parser.feed(bytes + offset, qMin(pieceSize, total - offset), entries);
    if (ok)
        ok = parser.finish(entries);
    // A true result must mean not failed, so equal values are a contradiction.
    if (ok == parser.failed() || entries.size() > static_cast<size_t>(kMaxListingEntries))
        std::abort();
    for (const FtpUrlInfo& entry : entries) {
        if (!entry.isValid() || entry.name().isEmpty() || entry.name().size() > kMaxLineBytes || entry.size() < 0 ||
            (entry.isDir() && entry.isFile()))
            std::abort();
    }
    if (total <= kMaxLineBytes) {
        const std::optional<FtpUrlInfo> line = parseListLine(QByteArray(bytes, static_cast<int>(total)), today);
        if (line && (!line->isValid() || line->name().isEmpty()))
            std::abort();
    }
    return 0;
}
