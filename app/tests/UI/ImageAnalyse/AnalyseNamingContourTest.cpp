// The names and places of new objects, and the choice among the contour library's outlines, with
// the real library and with a canned one.
#include "UI/ImageAnalyse/AnalyserNaming.h"
#include "UI/ImageAnalyse/ImageAnalyseContour.h"

#include "AnalyseTestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Gives the records ids 1, 2, 3 and so on in list order.
QMap<qint64, Analyser_T> records(const QList<QPair<QString, int>>& namesAndTypes)
{
    QMap<qint64, Analyser_T> map;
    qint64 id = 1;
    for (const auto& entry : namesAndTypes)
        map.insert(id++, analyserRecord(entry.first, entry.second));
    return map;
}

struct Disk {
    int centreX;
    int centreY;
    int radius;
    int16_t value;
};

// Paints filled disks on an even background; a later disk overwrites an earlier one where they
// meet. The values go row by row, and isRaw is only passed along, so the same numbers can be read
// either as raw values or as temperatures.
ImageAnalyseContour::Frame diskFrame(int width, int height, int16_t background, const std::vector<Disk>& disks,
                                     bool isRaw)
{
    ImageAnalyseContour::Frame frame;
    frame.width = width;
    frame.height = height;
    frame.isRaw = isRaw;
    frame.values.assign(size_t(width) * size_t(height), background);
    for (const Disk& disk : disks) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int dx = x - disk.centreX;
                const int dy = y - disk.centreY;
                if (dx * dx + dy * dy <= disk.radius * disk.radius)
                    frame.values[size_t(y) * size_t(width) + size_t(x)] = disk.value;
            }
        }
    }
    return frame;
}

// Every point must lie within two pixels of the disk's edge, which leaves room for the library's
// rounding to whole pixels. An empty outline fails, since it would otherwise pass without a single
// point checked.
bool isAround(const QList<QPoint>& outline, const Disk& disk)
{
    for (const QPoint& point : outline) {
        if (std::abs(std::hypot(point.x() - disk.centreX, point.y() - disk.centreY) - disk.radius) > 2.0)
            return false;
    }
    return !outline.isEmpty();
}

// The canned library: two square outlines (the second one hotter in the frame unless told) and, when
// asked, one along the whole rectangle's border first.
bool g_cannedBorderFirst = false;
// Ignores the frame's values, so the outlines are the same in every case and only the choice among
// them is tested. x1 and y1 are exclusive: for a 20 x 10 rectangle the border outline runs from
// (0,0) to (19,9).
void cannedContours(const int16_t*, int, int, int x0, int y0, int x1, int y1, std::vector<ContourStats>* stats,
                    std::vector<ContourPointList>* contours)
{
    auto square = [](int left, int top, int side) {
        return ContourPointList{{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
    };
    if (g_cannedBorderFirst)
        contours->push_back(ContourPointList{{x0, y0}, {x1 - 1, y0}, {x1 - 1, y1 - 1}, {x0, y1 - 1}});
    // The squares span (2,2) to (6,6) and (12,2) to (16,6), so their starting corners tell which
    // one was chosen.
    contours->push_back(square(2, 2, 4));
    contours->push_back(square(12, 2, 4));
    // One record for all, as the library gives it: the choice cannot rest on it.
    stats->resize(contours->size(), ContourStats{9000, 0, 0, 0, 0, 0, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
}

} // namespace

// The number is the first gap among names with the same letter: with R1 and R3 present the next is
// R2. A name without a number, such as Rx, takes none, and names of other kinds don't count.
TEST(AnalyserNamingTest, NewNamesTakeTheSmallestFreeNumberOfTheirKind)
{
    struct Case {
        QList<QPair<QString, int>> present;
        int type;
        QString name;
    };
    // Uses up P1 to P998, after which the expected name is P0.
    QList<QPair<QString, int>> full;
    for (int n = 1; n <= 998; ++n)
        full.append({QStringLiteral("P%1").arg(n), 1});
    const Case cases[] = {
        {{}, 2, "R1"},
        {{{"R1", 2}, {"R3", 2}}, 2, "R2"},
        {{{"O1", 7}, {"O3", 7}, {"P2", 1}}, 7, "O2"},
        {{{"R1", 2}}, 1, "P1"},
        {{{"Rx", 2}, {"R1", 2}}, 2, "R2"},
        {{{"C1", 3}, {"C2", 3}}, 3, "C3"},
        {full, 1, "P0"},
        {{}, 4, "L1"},
        {{}, 5, "S1"},
        {{}, 6, "D1"},
        {{}, 0, "O1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(analysernaming::newObjectName(records(c.present), c.type), c.name);
    }
}

// A pasted copy moves by 10 in x and y, or not at all. A point at x 631 would land on 641, beyond
// 640, so it stays; (630,470) lands exactly on (640,480), which still fits. One vertex at y 475
// would reach 485 and holds back the whole shape, which keeps its form.
TEST(AnalyserNamingTest, PastedCopiesMoveOnlyWhenEveryPointFits)
{
    struct Case {
        const char* what;
        QList<QPoint> points;
        QList<QPoint> pasted;
    };
    const Case cases[] = {
        {"near the right edge", {QPoint(631, 100)}, {QPoint(631, 100)}},
        {"in the middle", {QPoint(300, 200)}, {QPoint(310, 210)}},
        {"exactly fitting", {QPoint(630, 470)}, {QPoint(640, 480)}},
        {"a vertex near the bottom", {QPoint(100, 100), QPoint(200, 150), QPoint(150, 475)},
         {QPoint(100, 100), QPoint(200, 150), QPoint(150, 475)}},
        {"no points", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(analysernaming::pastedPoints(c.points, 640, 480), c.pasted);
    }
}

TEST(ContourChoiceTest, TheHotterOfTwoWarmRegionsWins)
{
    const Disk cooler{160, 256, 70, 4000};
    const Disk hotter{480, 256, 70, 5000};
    for (const bool hotterFirst : {false, true}) {
        SCOPED_TRACE(hotterFirst);
        // Swaps the places of the two disks: in the second round the 5000 disk is at x 160 and the
        // 4000 one at x 480. A choice by position or by the library's order would fail one of the
        // rounds.
        const std::vector<Disk> disks = hotterFirst ? std::vector<Disk>{{hotter.centreX - 320, 256, 70, 5000},
                                                                        {cooler.centreX + 320, 256, 70, 4000}}
                                                    : std::vector<Disk>{cooler, hotter};
        const ImageAnalyseContour::Frame frame = diskFrame(640, 512, 2500, disks, true);
        const auto outline = ImageAnalyseContour::findContour(frame, QRect(0, 0, 640, 512), &GetContour);
        ASSERT_TRUE(outline.has_value());
        const Disk& expected = disks[0].value == 5000 ? disks[0] : disks[1];
        EXPECT_TRUE(isAround(*outline, expected));
    }
}

// With equal heat only the order can decide, so the library is asked directly for its order and
// the chosen outline must start where its first one does.
TEST(ContourChoiceTest, EqualRegionsGiveTheFirstTheLibraryReported)
{
    const std::vector<Disk> disks = {{160, 256, 70, 4000}, {480, 256, 70, 4000}};
    const ImageAnalyseContour::Frame frame = diskFrame(640, 512, 2500, disks, false);
    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
    // The library takes rows before columns, so height 512 comes before width 640.
    GetContour(frame.values.data(), 512, 640, 0, 0, 640, 512, &stats, &contours);
    // Stops here unless there are exactly two regions; otherwise there would be no tie to test,
    // and contours[0] might not exist.
    ASSERT_EQ(contours.size(), 2u);
    const auto outline = ImageAnalyseContour::findContour(frame, QRect(0, 0, 640, 512), &GetContour);
    ASSERT_TRUE(outline.has_value());
    EXPECT_EQ(outline->first(), QPoint(contours[0][0].x, contours[0][0].y));
}

TEST(ContourChoiceTest, UniformAreasAndThinStrokesFindNothing)
{
    const ImageAnalyseContour::Frame uniform = diskFrame(640, 512, 2500, {}, true);
    EXPECT_FALSE(ImageAnalyseContour::findContour(uniform, QRect(100, 100, 200, 150), &GetContour));
    // The 30 x 30 rectangle tested next lies wholly inside this disk: its farthest corner is about
    // 26 pixels from the centre, against a radius of 80. All its values are therefore equal.
    const ImageAnalyseContour::Frame warm = diskFrame(640, 512, 2500, {{320, 256, 80, 4000}}, true);
    // The library outlines a small region's whole rectangle: the border of the rectangle is no region.
    EXPECT_FALSE(ImageAnalyseContour::findContour(warm, QRect(300, 240, 30, 30), &GetContour));
    // Strokes one pixel wide or high, the frame's last pixel, a rectangle running over the corner
    // with 10 x 12 pixels left inside, and one wholly outside. Each must give no outline.
    for (const QRect& stroke : {QRect(320, 100, 1, 300), QRect(100, 256, 400, 1), QRect(639, 511, 1, 1),
                                QRect(630, 500, 50, 50), QRect(-20, -20, 10, 10)}) {
        EXPECT_FALSE(ImageAnalyseContour::findContour(warm, stroke, &GetContour))
            << stroke.x() << "," << stroke.y() << " " << stroke.width() << "x" << stroke.height();
    }
}

// The library's statistics are equal for all outlines, so the winner must come from the frame's
// own values, read as isRaw says.
TEST(ContourChoiceTest, TheFrameDecidesAmongCannedOutlines)
{
    struct Case {
        const char* what;
        bool isRaw;
        int16_t firstValue;
        int16_t secondValue;
        bool borderFirst;
        QPoint chosenStart;
    };
    // The sign cases would turn out the other way if misread. As a raw value -32768 means 32768
    // and beats 30000; in hundredths -3000 stays below 100, though read unsigned it would be
    // 62536.
    const Case cases[] = {
        {"second hotter", false, 3000, 3500, false, QPoint(12, 2)},
        {"first hotter", false, 3500, 3000, false, QPoint(2, 2)},
        {"equal: the first", false, 3000, 3000, false, QPoint(2, 2)},
        {"raw values read unsigned", true, 30000, int16_t(-32768), false, QPoint(12, 2)},
        {"hundredths read signed", false, 100, int16_t(-3000), false, QPoint(2, 2)},
        {"a border outline is skipped", false, 3000, 3500, true, QPoint(12, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageAnalyseContour::Frame frame;
        frame.width = 20;
        frame.height = 10;
        frame.isRaw = c.isRaw;
        frame.values.assign(200, 0);
        // Sets a single pixel in the middle of each square, at (4,4) and (14,4); the rest of the
        // frame is 0, so these two values alone decide.
        frame.values[4 * 20 + 4] = c.firstValue;
        frame.values[4 * 20 + 14] = c.secondValue;
        g_cannedBorderFirst = c.borderFirst;
        const auto outline = ImageAnalyseContour::findContour(frame, QRect(0, 0, 20, 10), &cannedContours);
        ASSERT_TRUE(outline.has_value());
        EXPECT_EQ(outline->first(), c.chosenStart);
    }
    // The flag is shared by the whole file, so it is put back for later users of cannedContours.
    g_cannedBorderFirst = false;
}
