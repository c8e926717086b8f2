// The reading order checked with the standard library's debug mode and the address and undefined
// behaviour sanitizers (see the build block): random sets full of zero heights, null rectangles,
// duplicates and chains of overlaps must sort without any checked precondition failing, to a
// permutation, the same every time; sets without ties to the same order whatever their list order.
// Plain main, no test framework, so nothing compiled without the debug mode shares its containers.

#include "ReportDocument/ReportReadingOrder.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool isPermutation(QVector<int> order, int count)
{
    std::sort(order.begin(), order.end());
    for (int index = 0; index < count; ++index) {
        if (index >= order.size() || order.at(index) != index)
            return false;
    }
    return order.size() == count;
}

} // namespace

int main()
{
    QRandomGenerator random(20240307);
    int failures = 0;
    for (int round = 0; round < 2000; ++round) {
        const bool distinct = round % 2 == 0;
        const int count = 1 + random.bounded(60);
        QVector<QRectF> rects;
        for (int index = 0; index < count; ++index) {
            const int shape = random.bounded(5);
            // Distinct sets: tops and lefts all differ (7 and 11 share no factor with 100 and 60).
            const double x = distinct ? index * 7.0 + (index % 3) * 100.0 : random.bounded(6) * 50.0;
            const double y = distinct ? index * 11.0 - (index % 4) * 60.0 + 300.0 : random.bounded(8) * 40.0;
            if (shape == 0 && !distinct)
                rects.append(QRectF());
            else if (shape <= 1)
                rects.append(QRectF(x, y, 60, 0));
            else
                rects.append(QRectF(x, y, 10 + random.bounded(120), 5 + random.bounded(90)));
        }
        const QVector<int> order = readingOrder(rects);
        if (!isPermutation(order, count) || readingOrder(rects) != order) {
            std::fprintf(stderr, "round %d: not a permutation or not deterministic\n", round);
            ++failures;
            continue;
        }
        if (!distinct)
            continue;
        std::vector<int> shuffle(static_cast<size_t>(count));
        for (int index = 0; index < count; ++index)
            shuffle[size_t(index)] = index;
        for (int index = count - 1; index > 0; --index)
            std::swap(shuffle[size_t(index)], shuffle[size_t(random.bounded(index + 1))]);
        QVector<QRectF> shuffled;
        for (int index : shuffle)
            shuffled.append(rects.at(index));
        const QVector<int> shuffledOrder = readingOrder(shuffled);
        for (int index = 0; index < count; ++index) {
            if (shuffle[size_t(shuffledOrder.at(index))] != order.at(index)) {
                std::fprintf(stderr, "round %d: the order depends on the list order\n", round);
                ++failures;
                break;
            }
        }
    }
    std::printf("%s\n", failures == 0 ? "reading order consistent" : "reading order inconsistent");
    return failures == 0 ? 0 : 1;
}
