#pragma once

#include "OrvelOssRecords.h"

#include <QVector>

// Walking the pages of a gallery list.
namespace orveloss {

constexpr int kPageLimit = 100;
// A service that keeps sending full pages cannot hold the caller longer than this many requests.
constexpr int kMaxPages = 100;

bool sameRecord(const DEVICE_INFO& left, const DEVICE_INFO& right);
bool sameRecord(const ANALYSE_INFO& left, const ANALYSE_INFO& right);

template <typename Record> bool samePage(const QVector<Record>& left, const QVector<Record>& right)
{
    if (left.size() != right.size())
        return false;
    for (int index = 0; index < left.size(); ++index) {
        if (!sameRecord(left[index], right[index]))
            return false;
    }
    return true;
}

// Asks requestPage(start, limit, page) for pages from start 0 in steps of 100 while each one brings
// exactly 100 records, and appends them to records. A page of any other size (none when it failed)
// is the last one. A full page equal record for record to the one before (a service that ignores
// the start) ends the walk without being added, as does the page limit. 0 when records holds at
// least one record afterwards, else -1.
template <typename Record, typename RequestPage> int collectPages(QVector<Record>& records, RequestPage requestPage)
{
    QVector<Record> previous;
    for (int pageNumber = 0; pageNumber < kMaxPages; ++pageNumber) {
        QVector<Record> page;
        if (requestPage(pageNumber * kPageLimit, kPageLimit, page) != 0 || page.size() != kPageLimit) {
            records += page;
            break;
        }
        if (pageNumber > 0 && samePage(page, previous))
            break;
        records += page;
        previous = std::move(page);
    }
    return records.isEmpty() ? -1 : 0;
}

} // namespace orveloss
