/*
 * Checks the picture list as the source of drags: what a row stores, which mouse moves start a
 * drag, and what the drag carries. The mouse is simulated on the list's viewport, a DragRecorder
 * catches the drag that would otherwise start, and payloadOf() decodes the recorded bytes the way
 * a drop target would.
 */
#include "UI/Common/MyDragFileWidget.h"
#include "UI/Common/DragPayloads.h"

#include "AlgorithmTestSupport.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using namespace calorix::algorithmtest;

namespace {

// Puts the recorded formats back into a QMimeData, so the comparison runs through the real decoder
// and not through the raw bytes.
FileItemDragData payloadOf(const RecordedDrag& drag)
{
    QMimeData mime;
    for (auto it = drag.formats.cbegin(); it != drag.formats.cend(); ++it)
        mime.setData(it.key(), it.value());
    return decodeFileItemDragData(&mime);
}

// A list of three 20-pixel rows at the top, as the browser's list view makes them.
class DragListTest : public testing::Test {
protected:
    // With 20-pixel rows and no spacing, row n covers y from 20n to 20n + 19, which the tests use
    // to aim. Each row has its own colours, so a picture taken from the wrong row is noticed.
    DragListTest()
    {
        m_list.resize(200, 200);
        m_list.setSpacing(0);
        for (int row = 0; row < 3; ++row) {
            m_list.addFileItem(QStringLiteral("/pictures/IRI_%1.jpg").arg(row),
                               QPixmap::fromImage(patternImage(20, 15, qRgb(row * 60, 0, 0))),
                               QPixmap::fromImage(patternImage(64, 48, qRgb(0, row * 60, 0))), QSize(20, 20));
        }
        m_list.show();
    }

    MyDragFileWidget m_list;
};

TEST(DragList, RowsKeepPathAndBothPicturesAndRefuseEmptyPaths)
{
    MyDragFileWidget list;
    EXPECT_TRUE(list.dragEnabled());
    EXPECT_FALSE(list.acceptDrops());
    const QPixmap icon = QPixmap::fromImage(patternImage(20, 15));
    const QPixmap full = QPixmap::fromImage(patternImage(64, 48));
    list.addFileItem(QString(), icon, full, QSize(20, 20));
    EXPECT_EQ(list.count(), 0) << "an empty path adds no row";

    list.addFileItem(QStringLiteral("/pictures/Hall A/IRI_20240101_120000.jpg"), icon, full, QSize(120, 110));
    // Null pictures are accepted; only an empty path is refused.
    list.addFileItem(QStringLiteral("/pictures/Hall A/IRI_20240101_120000.jpg"), QPixmap(), QPixmap(), QSize(20, 20));
    ASSERT_EQ(list.count(), 2) << "the same path twice gives two rows";
    const QListWidgetItem* item = list.item(0);
    EXPECT_EQ(item->text(), QStringLiteral("IRI_20240101_120000.jpg"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("/pictures/Hall A/IRI_20240101_120000.jpg"));
    EXPECT_EQ(item->sizeHint(), QSize(120, 110));
    // The path is stored under UserRole, the small picture under UserRole + 1 and the full one
    // under UserRole + 2.
    EXPECT_EQ(item->data(Qt::UserRole).toString(), item->toolTip());
    EXPECT_EQ(item->data(Qt::UserRole + 1).value<QPixmap>().toImage(), icon.toImage());
    EXPECT_EQ(item->data(Qt::UserRole + 2).value<QPixmap>().toImage(), full.toImage());
    EXPECT_FALSE(item->icon().isNull());
}

TEST_F(DragListTest, ADragStartsFiveOrMorePixelsRightOrDownOnly)
{
    struct Case {
        QPoint move;
        bool drags;
    };
    // All moves start at (10, 10). (14, 14) is 4 pixels each way and too short, while (60, 5) goes
    // 50 to the right and drags although it also goes up: one direction is enough.
    const Case cases[] = {{{14, 14}, false}, {{15, 10}, true}, {{10, 15}, true},
                          {{0, 0}, false},   {{9, 9}, false},  {{60, 5}, true}};
    for (const Case& c : cases) {
        // A new recorder for each case, so its count covers a single move.
        DragRecorder recorder;
        pressAndMove(m_list.viewport(), QPoint(10, 10), c.move);
        EXPECT_EQ(recorder.drags.size(), c.drags ? 1 : 0) << "move to " << c.move.x() << ", " << c.move.y();
    }
}

TEST_F(DragListTest, DragsThePressedRowWithPathIconAndRendering)
{
    DragRecorder recorder;
    // The first move that starts the drag is already over the next row, as a quick move is.
    pressAndMove(m_list.viewport(), QPoint(10, 30), QPoint(10, 10 + 60));
    ASSERT_EQ(recorder.drags.size(), 1);
    EXPECT_EQ(recorder.drags.at(0).source, &m_list);
    EXPECT_TRUE(recorder.drags.at(0).supported & Qt::CopyAction);
    EXPECT_TRUE(recorder.drags.at(0).supported & Qt::MoveAction);
    EXPECT_TRUE(recorder.drags.at(0).pixmap.isNull()) << "no drag picture";
    const FileItemDragData payload = payloadOf(recorder.drags.at(0));
    EXPECT_EQ(payload.path, QStringLiteral("/pictures/IRI_1.jpg")) << "the pressed row, not the one under the pointer";
    EXPECT_EQ(payload.image.toImage(), m_list.item(1)->data(Qt::UserRole + 1).value<QPixmap>().toImage());
    EXPECT_EQ(payload.originalImage.size(), QSize(64, 48));
    EXPECT_EQ(m_list.currentRow(), 1) << "the press only set the current row";

    // The rows end at y = 60, so a press at y = 100 hits none and clears the current row.
    pressAndMove(m_list.viewport(), QPoint(10, 100), QPoint(10, 150));
    EXPECT_EQ(recorder.drags.size(), 1) << "an empty spot starts nothing";
    EXPECT_EQ(m_list.currentRow(), -1);
}

TEST_F(DragListTest, RowStaysWhateverTheTargetDoesAndEmptyPicturesTravelEmpty)
{
    // The fourth row covers y from 60 to 79, where the press at y = 62 lands.
    m_list.addFileItem(QStringLiteral("/pictures/bare.jpg"), QPixmap(), QPixmap(), QSize(20, 20));
    DragRecorder recorder;
    // An item view normally removes the dragged rows after a move; this list must keep its row
    // even then.
    recorder.endAction = Qt::MoveAction;
    pressAndMove(m_list.viewport(), QPoint(10, 62), QPoint(10, 70));
    ASSERT_EQ(recorder.drags.size(), 1);
    const FileItemDragData payload = payloadOf(recorder.drags.at(0));
    EXPECT_EQ(payload.path, QStringLiteral("/pictures/bare.jpg"));
    EXPECT_TRUE(payload.image.isNull());
    EXPECT_TRUE(payload.originalImage.isNull());
    EXPECT_EQ(m_list.count(), 4) << "a move elsewhere keeps the row";
}

} // namespace
