/*
 * Tests the tile that holds one picture, both as a target and as a source of drags, together with
 * its keys, double clicks and painting. Drops and drags are simulated inside the process: events
 * are delivered to the tile directly, and a DragRecorder or a ScopedDragRunner takes the place of
 * the blocking system drag. The tile tells its surroundings about changes only through signals, so
 * the tests pair its stored path, pictures and outlines with signal spies. Expected pixels are
 * worked out from a 300 x 300 tile, the size the fixture sets.
 */
#include "Common/ConfigInfo.h"
#include "UI/Common/DragPayloads.h"
#include "UI/Common/DragStarter.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"

#include "AlgorithmTestSupport.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace calorix::algorithmtest;

namespace {

const QString kOldPath = QStringLiteral("/pictures/IRI_old.jpg");
const QString kNewPath = QStringLiteral("/pictures/IRI_new.jpg");

using Contours = MyDragFrame::Contours;

// Provides a shown tile with id 5 and two sets of content, old and new. Originals and icons differ
// in size and the sets differ in colour, so a mix-up of the two pictures or of the two sets makes
// a comparison fail.
class DragFrameTest : public testing::Test {
protected:
    DragFrameTest()
    {
        m_tile.setId(5);
        m_tile.resize(300, 300);
        m_tile.show();
        m_oldOriginal = QPixmap::fromImage(patternImage(64, 48, qRgb(200, 0, 0)));
        m_oldIcon = QPixmap::fromImage(patternImage(16, 12, qRgb(200, 0, 0)));
        m_newOriginal = QPixmap::fromImage(patternImage(40, 30, qRgb(0, 200, 0)));
        m_newIcon = QPixmap::fromImage(patternImage(20, 15, qRgb(0, 200, 0)));
    }

    // Sets the content directly, without a drop.
    void fillTile() { m_tile.setImage(kOldPath, m_oldOriginal, m_oldIcon, m_oldContours); }

    MyDragFrame m_tile;
    // Stands for the widget inside the program that a drag starts from.
    QWidget m_source;
    QPixmap m_oldOriginal, m_oldIcon, m_newOriginal, m_newIcon;
    const Contours m_oldContours{QVector<QPoint>{{1, 1}, {10, 1}, {10, 10}}};
    const Contours m_newContours{QVector<QPoint>{{2, 2}, {20, 2}, {20, 20}}};
};

// The result keeps the aspect ratio of the source, touches the target in at least one direction
// and is centred in the other, with integer division throughout. A source or target without area
// gives a null rectangle.
TEST(ScaleRectToFit, FitsKeepingAspectEnlargingAndCentring)
{
    struct Case {
        QRect source, target, expected;
    };
    // For the first case the width becomes 300, the height 300 * 480 / 640 = 225 and the top (300
    // - 225) / 2 = 37. In the sixth case the height limits: 200 * 100 / 300 = 66 and the left edge
    // is (300 - 66) / 2 = 117. The offset target adds its own corner, so 20 + 37 = 57.
    const Case cases[] = {
        {{0, 0, 640, 480}, {0, 0, 300, 300}, {0, 37, 300, 225}},   // wider: width first
        {{0, 0, 480, 640}, {0, 0, 300, 300}, {37, 0, 225, 300}},   // narrower, higher: height first
        {{0, 0, 32, 24}, {0, 0, 300, 300}, {0, 37, 300, 225}},     // smaller: enlarged
        {{0, 0, 10, 30}, {0, 0, 300, 300}, {100, 0, 100, 300}},    // smaller and tall: width first, corrected
        {{0, 0, 300, 300}, {0, 0, 300, 200}, {50, 0, 200, 200}},   // as wide, higher: corrected to height
        {{0, 0, 100, 300}, {0, 0, 300, 200}, {117, 0, 66, 200}},   // truncated quotients
        {{0, 0, 640, 480}, {10, 20, 300, 300}, {10, 57, 300, 225}}, // offset target
        {{0, 0, 0, 480}, {0, 0, 300, 300}, {}},
        {{0, 0, 640, 480}, {0, 0, 300, 0}, {}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaleRectToFit(c.source, c.target), c.expected)
            << c.source.width() << "x" << c.source.height() << " into " << c.target.width() << "x" << c.target.height();
    }
    EXPECT_TRUE(scaleRectToFit(QRect(), QRect(0, 0, 10, 10)).isNull());
}

// Runs every kind of drop against an empty or an occupied tile. A list picture needs the judge's
// consent if there is one, a picture from another tile is taken without asking, and anything else
// is refused without a trace.
TEST_F(DragFrameTest, DropsChangeContentsAndSignalAsTheirKindAndJudgeSay)
{
    // Foreign carries the same data as FromList but arrives without a drag started in this
    // program, and that alone must get it refused.
    enum Kind { FromList, FromTile, Foreign, OtherFormat };
    struct Case {
        const char* name;
        bool occupied;
        Kind kind;
        std::optional<bool> judge; // no receiver when empty
        bool taken;
        // Expected sigSendReplaceImage: id, replaceOrDel; none when id is 0.
        int replaceId;
        int replaceOrDel;
    };
    const Case cases[] = {
        {"list onto empty, no receiver", false, FromList, std::nullopt, true, 0, 0},
        {"list onto empty, judged true", false, FromList, true, true, 0, 0},
        {"list onto empty, judged false", false, FromList, false, false, 0, 0},
        {"list onto occupied, no receiver", true, FromList, std::nullopt, true, 5, 0},
        {"list onto occupied, judged true", true, FromList, true, true, 5, 0},
        {"list onto occupied, judged false", true, FromList, false, false, 0, 0},
        {"tile 3 onto empty", false, FromTile, false, true, 0, 0},
        {"tile 3 onto occupied", true, FromTile, false, true, 3, 1},
        {"list from another program", true, Foreign, true, false, 0, 0},
        {"other format", true, OtherFormat, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tile is emptied but given the old outlines, so that even a drop on an empty tile
        // shows whether a list picture leaves them alone.
        m_tile.setImage(QString(), QPixmap(), QPixmap(), m_oldContours);
        m_tile.setChecked(false);
        if (c.occupied)
            fillTile();
        QMetaObject::Connection judgeConnection;
        int judged = 0;
        if (c.judge) {
            // The answer goes back through the reference, which works because the slot runs
            // directly inside the emit.
            judgeConnection = QObject::connect(&m_tile, &MyDragFrame::sigJudgeDropEnable,
                                               [&](const QString& path, bool& dragEnable) {
                                                   ++judged;
                                                   EXPECT_EQ(path, kNewPath);
                                                   dragEnable = *c.judge;
                                               });
        }
        // Created after the tile is filled and unchecked, so the spies hold only what the drop
        // itself causes.
        QSignalSpy replaced(&m_tile, &MyDragFrame::sigSendReplaceImage);
        QSignalSpy checkedState(&m_tile, &MyDragFrame::sigCheckedState);

        auto* mime = new QMimeData;
        if (c.kind == FromTile) {
            // The 3 is the id of the tile the picture comes from; it returns in the replace signal
            // when that tile has to take the displaced picture.
            NineCellDragData payload{3, kNewPath, m_newIcon, m_newOriginal, m_newContours};
            delete mime;
            mime = encodeNineCellDragData(payload);
        } else if (c.kind == OtherFormat) {
            mime->setText(kNewPath);
        } else {
            delete mime;
            mime = encodeFileItemDragData({kNewPath, m_newIcon, m_newOriginal});
        }
        Qt::DropAction action = Qt::IgnoreAction;
        if (c.kind == Foreign) {
            // No drag takes over the data in this branch, so the test has to free it.
            std::unique_ptr<QMimeData> owned(mime);
            action = deliverDrop(&m_tile, mime, QPoint(30, 40));
            // Sent on its own after the refused enter, to show that the drop handler checks the
            // origin itself and doesn't rely on the enter event.
            QDropEvent drop(QPointF(30, 40), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&m_tile, &drop);
            EXPECT_FALSE(drop.isAccepted()) << "a drop without enter is refused too";
        } else {
            action = dropFromProgram(&m_source, mime, &m_tile, QPoint(30, 40));
        }
        // The lambda refers to this round's variables, so it must be disconnected before the next
        // round.
        QObject::disconnect(judgeConnection);

        EXPECT_EQ(action, c.taken ? Qt::MoveAction : Qt::IgnoreAction);
        if (c.taken) {
            EXPECT_EQ(m_tile.getPath(), kNewPath);
            EXPECT_EQ(m_tile.getImage().toImage(), m_newIcon.toImage()) << "first picture to image";
            EXPECT_EQ(m_tile.getOriginalImage().toImage(), m_newOriginal.toImage()) << "second to originalImage";
            EXPECT_EQ(m_tile.getContours(), c.kind == FromTile ? m_newContours : m_oldContours)
                << "a listed picture leaves the outlines";
            EXPECT_TRUE(m_tile.isChecked());
            ASSERT_EQ(checkedState.size(), 1);
            EXPECT_EQ(checkedState.at(0).at(0).toInt(), 5);
        } else {
            EXPECT_EQ(m_tile.getPath(), c.occupied ? kOldPath : QString());
            EXPECT_FALSE(m_tile.isChecked());
            EXPECT_TRUE(checkedState.isEmpty());
        }
        // Counting the calls shows that the judge is asked exactly once per list drop, and not
        // again while the pointer enters and moves.
        EXPECT_EQ(judged, c.kind == FromList && c.judge ? 1 : 0) << "tile moves are not judged";
        if (c.replaceId == 0) {
            EXPECT_TRUE(replaced.isEmpty());
            continue;
        }
        ASSERT_EQ(replaced.size(), 1);
        // The arguments are an id, the kind of replacement, the displaced path, its original
        // picture, its icon and its outlines. Kind 0 names the tile itself and sends no pictures,
        // since the old one is dropped; kind 1 names the source tile and sends all that it needs
        // to show the old picture.
        const QList<QVariant> args = replaced.at(0);
        EXPECT_EQ(args.at(0).toInt(), c.replaceId);
        EXPECT_EQ(args.at(1).toInt(), c.replaceOrDel);
        EXPECT_EQ(args.at(2).toString(), kOldPath);
        if (c.replaceOrDel == 0) {
            EXPECT_TRUE(args.at(3).value<QPixmap>().isNull());
            EXPECT_TRUE(args.at(5).value<Contours>().isEmpty());
        } else {
            EXPECT_EQ(args.at(3).value<QPixmap>().toImage(), m_oldOriginal.toImage());
            EXPECT_EQ(args.at(4).value<QPixmap>().toImage(), m_oldIcon.toImage());
            EXPECT_EQ(args.at(5).value<Contours>(), m_oldContours);
        }
    }
}

TEST_F(DragFrameTest, DraggingOutEmptiesTheTileAndACancelledDragRestoresAndChecksIt)
{
    fillTile();
    DragRecorder recorder;
    // IgnoreAction is how a drag ends when no target took it.
    recorder.endAction = Qt::IgnoreAction;
    QSignalSpy checkedState(&m_tile, &MyDragFrame::sigCheckedState);
    // The move is 4 to the right and 10 down; the second is enough to start the drag.
    pressAndMove(&m_tile, QPoint(20, 20), QPoint(24, 30));
    ASSERT_EQ(recorder.drags.size(), 1);
    const RecordedDrag& drag = recorder.drags.at(0);
    EXPECT_EQ(drag.supported, Qt::DropActions(Qt::MoveAction));
    // The hot spot is where the drag began, after the move, and not where the button was pressed.
    EXPECT_EQ(drag.hotSpot, QPoint(24, 30));
    EXPECT_EQ(drag.pixmap.size(), m_tile.size()) << "the icon stretched to the tile";
    QMimeData mime;
    // Only the tile's own format is copied and decoded, which shows that this one entry carries
    // the whole content.
    mime.setData(QLatin1String(kNineCellDragMimeType), drag.formats.value(QLatin1String(kNineCellDragMimeType)));
    const NineCellDragData payload = decodeNineCellDragData(&mime);
    EXPECT_EQ(payload.id, 5);
    EXPECT_EQ(payload.path, kOldPath);
    EXPECT_EQ(payload.image.toImage(), m_oldIcon.toImage());
    EXPECT_EQ(payload.originalImage.toImage(), m_oldOriginal.toImage());
    EXPECT_EQ(payload.contours, m_oldContours);

    EXPECT_EQ(m_tile.getPath(), kOldPath) << "back after the cancelled drag";
    EXPECT_EQ(m_tile.getContours(), m_oldContours);
    EXPECT_TRUE(m_tile.hasImage());
    EXPECT_TRUE(m_tile.isChecked());
    EXPECT_EQ(checkedState.size(), 2) << "the press and the restore";

    // The same drag taken by another tile leaves this one empty.
    MyDragFrame other;
    other.setId(7);
    other.resize(100, 100);
    // From here on the recorder delivers the drag to this second tile, so the outcome is a real
    // transfer.
    recorder.target = &other;
    pressAndMove(&m_tile, QPoint(20, 20), QPoint(30, 20));
    EXPECT_EQ(other.getPath(), kOldPath);
    EXPECT_EQ(other.getContours(), m_oldContours);
    EXPECT_TRUE(m_tile.getPath().isEmpty());
    // Only a cancelled drag restores the tile; after a transfer the picture must not be on both.
    EXPECT_FALSE(m_tile.hasImage());
    EXPECT_FALSE(m_tile.isChecked());
}

TEST_F(DragFrameTest, OnlyMovesRightOrDownFromAnOccupiedTileStartADrag)
{
    DragRecorder recorder;
    pressAndMove(&m_tile, QPoint(20, 20), QPoint(40, 40));
    EXPECT_TRUE(recorder.drags.isEmpty()) << "an empty tile never starts one";
    fillTile();
    // Created after the attempt on the empty tile, so the count of 4 below covers just the two
    // presses and two moves that follow.
    QSignalSpy checkedState(&m_tile, &MyDragFrame::sigCheckedState);
    pressAndMove(&m_tile, QPoint(20, 20), QPoint(10, 10));
    // 4 pixels each way is one short of what starts a drag.
    pressAndMove(&m_tile, QPoint(20, 20), QPoint(24, 24));
    EXPECT_TRUE(recorder.drags.isEmpty());
    EXPECT_EQ(checkedState.size(), 4) << "every press and every short move checks the tile";
    EXPECT_TRUE(m_tile.isChecked());
}

// Delete works on a checked tile only, and the signal still carries the path although the tile is
// empty afterwards.
TEST_F(DragFrameTest, DeleteEmptiesOnlyACheckedTileAndKeepsTheOutlines)
{
    fillTile();
    QSignalSpy deleted(&m_tile, &MyDragFrame::sigDeleteImage);
    QTest::keyClick(&m_tile, Qt::Key_Delete);
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_EQ(m_tile.getPath(), kOldPath);

    m_tile.setChecked(true);
    // Backspace is not treated as Delete, even on a checked tile.
    QTest::keyClick(&m_tile, Qt::Key_Backspace);
    EXPECT_TRUE(deleted.isEmpty());
    QTest::keyClick(&m_tile, Qt::Key_Delete);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toString(), kOldPath);
    EXPECT_TRUE(m_tile.getPath().isEmpty());
    EXPECT_TRUE(m_tile.getOriginalImage().isNull());
    EXPECT_TRUE(m_tile.getImage().isNull());
    EXPECT_EQ(m_tile.getContours(), m_oldContours);
}

TEST_F(DragFrameTest, DoubleClicksReportOnlyInContourModeOnAPicture)
{
    // The three attempts change one condition at a time: the mode without a picture, the picture
    // without the mode, then both.
    QSignalSpy doubleClicks(&m_tile, &MyDragFrame::sigDoubleClick);
    m_tile.setContourMode(true);
    QTest::mouseDClick(&m_tile, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(doubleClicks.isEmpty()) << "empty tile";
    fillTile();
    m_tile.setContourMode(false);
    QTest::mouseDClick(&m_tile, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(doubleClicks.isEmpty()) << "not in contour mode";
    m_tile.setContourMode(true);
    QTest::mouseDClick(&m_tile, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    ASSERT_EQ(doubleClicks.size(), 1);
    // The tile passes itself along, so a receiver connected to many tiles knows which one was
    // clicked.
    EXPECT_EQ(doubleClicks.at(0).at(0).value<MyDragFrame*>(), &m_tile);
    EXPECT_EQ(doubleClicks.at(0).at(1).value<QPixmap>().toImage(), m_oldOriginal.toImage());
    EXPECT_EQ(doubleClicks.at(0).at(2).value<Contours>(), m_oldContours);
}

TEST_F(DragFrameTest, PaintsThePictureFittedTheOutlinesAndTheBorderOfItsState)
{
    // Plain red differs from the background, the outline and the borders, so one pixel tells which
    // layer is on top.
    QImage red(64, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    m_tile.setStyleSheet(QStringLiteral("MyDragFrame{background:rgb(10,10,10);}"));
    m_tile.setImage(kOldPath, QPixmap::fromImage(red), m_oldIcon, {QVector<QPoint>{{8, 8}, {56, 8}, {56, 40}, {8, 40}}});
    EXPECT_EQ(m_tile.toolTip(), kOldPath);
    QImage shot = m_tile.grab().toImage();
    // The picture is fitted to 300 x 225 with its top at 37: the centre is red and y = 20 lies
    // above it. It reaches the left edge as well, so the border colour at (0, 150) shows that the
    // border is painted over the picture.
    EXPECT_EQ(QColor(shot.pixel(150, 150)), QColor(Qt::red));
    EXPECT_NE(QColor(shot.pixel(150, 20)), QColor(Qt::red)) << "letterbox above the 300 x 225 picture";
    EXPECT_EQ(QColor(shot.pixel(0, 150)), QColor(QStringLiteral("#666666")));
    EXPECT_EQ(QColor(shot.pixel(150, 75)), QColor(Qt::red)) << "no outlines outside contour mode";

    m_tile.setContourMode(true);
    m_tile.setChecked(true);
    shot = m_tile.grab().toImage();
    // Outline corner (8, 8) lands at (38, 37 + 38) = (38, 75): white over black.
    EXPECT_EQ(QColor(shot.pixel(150, 75)), QColor(Qt::white));
    // Being checked is what changes the border from grey to this blue.
    EXPECT_EQ(QColor(shot.pixel(0, 150)), QColor(QStringLiteral("#0076FF")));
    // The version type is shared by the whole program, so it is set back right after the grab; the
    // colour is then read from the finished image. It changes the border of a checked tile only in
    // colour.
    ConfigInfo::setVersionTypeForTesting(8);
    shot = m_tile.grab().toImage();
    ConfigInfo::setVersionTypeForTesting(0);
    EXPECT_EQ(QColor(shot.pixel(0, 150)), QColor(255, 204, 0));
}

TEST_F(DragFrameTest, HoverHighlightsTheTileUntilTheDragLeaves)
{
    std::unique_ptr<QMimeData> mime(encodeFileItemDragData({kNewPath, m_newIcon, m_newOriginal}));
    auto* drag = new QDrag(&m_source);
    drag->setMimeData(mime.release());
    QImage during;
    {
        // Runs in place of the system drag, and only within this block. Enter, move and leave are
        // sent from inside it, because the tile accepts them only while a drag of this program is
        // under way.
        ScopedDragRunner runner([&](QDrag* running, Qt::DropActions supported, Qt::DropAction) {
            QDragEnterEvent enter(QPoint(5, 5), supported, running->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&m_tile, &enter);
            QDragMoveEvent move(QPoint(5, 5), supported, running->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&m_tile, &move);
            // Copy and move are both offered, and the tile has to settle on move.
            EXPECT_EQ(move.dropAction(), Qt::MoveAction);
            // Taken before the leave event, since the highlight ends with it.
            during = m_tile.grab().toImage();
            QDragLeaveEvent leave;
            QApplication::sendEvent(&m_tile, &leave);
            return Qt::IgnoreAction;
        });
        DragStarter::exec(drag, Qt::CopyAction | Qt::MoveAction);
    }
    EXPECT_EQ(QColor(during.pixel(150, 150)), QColor(QStringLiteral("#ffcccc")));
    EXPECT_NE(QColor(m_tile.grab().toImage().pixel(150, 150)), QColor(QStringLiteral("#ffcccc")));
}

} // namespace
