// The video page inside the main window on a raw record written by the file library's own writer,
// one of whose frames has a values block that does not fit the frame: that frame has no readings of
// its own, so the page must show none, never those of the frame before.

#include "PanelsTestSupport.h"
#include "RecordedVideoFiles.h"
#include "VideoPageSources.h"

#include "Common/GlobalAttribute.h"
#include "Common/Palette/LoadPaletteData.h"
#include "DeviceManage/RecordVideo.h"
#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "calorix/fileanalysis/RecordFormat.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace calorix::apptest {
namespace recordframe {

constexpr int kWidth = 16;
constexpr int kHeight = 12;
constexpr int kFrames = 3;
constexpr int kShortFrame = 1;
constexpr int kWaitMs = 30000;

// Takes the last value off frame `frame`'s Y16 block, with its length field and the frame's size
// word following, so the file stays a well-formed record whose frame simply holds no whole frame.
bool shortenValuesBlock(const std::string& path, int frame)
{
    namespace format = fileanalysis::record_format;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    auto read32 = [&bytes](qsizetype at) {
        int32_t value = 0;
        std::memcpy(&value, bytes.constData() + at, 4);
        return value;
    };
    auto write32 = [&bytes](qsizetype at, int32_t value) { std::memcpy(bytes.data() + at, &value, 4); };
    qsizetype offset = qsizetype(format::kMarkerSize + format::kHeaderSize);
    for (int f = 0; f < frame; ++f)
        offset += read32(offset);
    const int32_t frameSize = read32(offset);
    for (qsizetype at = offset + 4; at + qsizetype(format::kBlockHeadSize) <= offset + frameSize;) {
        uint16_t code = 0;
        std::memcpy(&code, bytes.constData() + at, 2);
        const int32_t lengthField = read32(at + 2);
        if (code == fileanalysis::RecordBlock::Y16) {
            bytes.remove(at + 2 + lengthField - 2, 2);
            write32(at + 2, lengthField - 2);
            write32(offset, frameSize - 2);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        }
        at += 2 + lengthField;
    }
    return false;
}

class VideoPageRecordFrameTest : public panelstest::PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        LoadPaletteData::instance()->loadPalettes();
        m_answerer.ignore(QStringLiteral("CustomLoadBox"));
        RawRecordRecipe recipe;
        recipe.width = kWidth;
        recipe.height = kHeight;
        recipe.frames = kFrames;
        const std::string path = writeRawRecord(m_dir, "gap.irov", recipe);
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(shortenValuesBlock(path, kShortFrame));
        m_record = QString::fromStdString(path);

        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnVideoAnalyse")), Qt::LeftButton);
        m_page = m_window->findChild<VideoAnalysePage*>();
        ASSERT_NE(m_page, nullptr);
        QObject::connect(
            recordOf(*m_page), &RecordVideo::sglCurrentFrameID, &m_receiver,
            [this](int frame) { m_shownFrame = frame; }, Qt::QueuedConnection);
        // Taken on this thread: the end comes from the record player's thread, and again on every
        // pass while the record stands at its end, so several can arrive between two looks.
        QObject::connect(
            recordOf(*m_page), &RecordVideo::sglRecordPlayFinish, &m_receiver, [this] { m_hasFinished = true; },
            Qt::QueuedConnection);
    }

    void TearDown() override
    {
        m_window.reset();
        PanelTest::TearDown();
    }

    // The video page's own: other pages of the window have widgets of the same names.
    template <typename Widget = QWidget> Widget* child(const char* name) const
    {
        auto* found = m_page->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

    bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs)
    {
        return QTest::qWaitFor(done, timeoutMs);
    }

    // The Measurement panel's maximum, minimum and average, as shown.
    QStringList panelReadings() const
    {
        QStringList texts;
        for (const char* name : {"mpb_labelMaxTemperValue", "mpb_labelMinTemperValue", "mpb_labelAvgTemperValue"})
            texts << child<QLabel>(name)->text();
        return texts;
    }
    // The colour bar's upper and lower ends, as shown.
    QStringList barRange() const
    {
        return {child<QLineEdit>("editHighTemper")->text(), child<QLineEdit>("editLowTemper")->text()};
    }
    static bool allShown(const QStringList& texts)
    {
        return std::all_of(texts.cbegin(), texts.cend(), [](const QString& text) { return !text.isEmpty(); });
    }
    GraphicsItem* object() const
    {
        GraphicsScene* scene = child<GraphicsView>("graphicsView")->graphicsScene();
        return scene == nullptr ? nullptr : scene->findItem(m_objectId);
    }
    bool objectHasValues() const
    {
        GraphicsItem* item = object();
        return item != nullptr && !std::isnan(item->getMaxTemperature()) && !std::isnan(item->getMinTemperature()) &&
               !std::isnan(item->getAvgTemperature());
    }

    testsupport::TempDir m_dir;
    testsupport::DialogAnswerer m_answerer;
    QString m_record;
    std::unique_ptr<MainWindow> m_window;
    VideoAnalysePage* m_page = nullptr;
    QObject m_receiver;
    int m_shownFrame = -1;
    bool m_hasFinished = false;
    qint64 m_objectId = 0;
};

// Frame 2 measured, frame 1 (without values) shows nothing on the panel or the object, frame 2
// again shows its own readings once more.
TEST_F(VideoPageRecordFrameTest, AFrameWithoutValuesShowsNoReadingsNeverTheFrameBeforesOnes)
{
    emit GlobalAttribute::instance()->sglDragVideoFileInApp(m_record);
    ASSERT_TRUE(waitUntil([&] { return m_hasFinished; })) << "three frames play to the end";
    ASSERT_TRUE(waitUntil([&] { return m_shownFrame == kFrames - 1; }));

    m_objectId =
        child<GraphicsView>("graphicsView")->pasteGraphicsItem(4, QStringLiteral("R1"), {QPoint(2, 2), QPoint(12, 9)});
    ASSERT_NE(object(), nullptr);
    // A drawn object hands its area to the sources so; a pasted one does not by itself.
    child<GraphicsView>("graphicsView")->graphicsScene()->onGraphicsItemAreaReady();
    // Two steps back (the first leaves the end for the last frame, which stays shown) and one
    // forth measure the last frame with the object.
    click("btnPreviousFrame");
    click("btnPreviousFrame");
    ASSERT_TRUE(waitUntil([&] { return m_shownFrame == kShortFrame; }));
    EXPECT_TRUE(waitUntil(
        [&] {
            return panelReadings() == QStringList{QString(), QString(), QString()};
        },
        5000))
        << panelReadings().join(QLatin1Char(' ')).toStdString() << " stayed from the end";
    EXPECT_TRUE(waitUntil(
        [&] {
            return barRange() == QStringList{QString(), QString()};
        },
        5000))
        << "the colour bar shows a range for a frame without values: " << barRange().join(' ').toStdString();
    click("btnNextFrame");
    ASSERT_TRUE(waitUntil([&] { return m_shownFrame == kFrames - 1; }));
    ASSERT_TRUE(waitUntil([&] { return allShown(panelReadings()) && objectHasValues(); }))
        << "the last frame is measured: " << panelReadings().join(QLatin1Char(' ')).toStdString();
    const QStringList lastFrame = panelReadings();
    ASSERT_TRUE(waitUntil([&] { return allShown(barRange()); })) << "the measured frame's range comes back";
    EXPECT_NE(barRange().first(), barRange().last());
    const float objectMax = object()->getMaxTemperature();

    click("btnPreviousFrame");
    ASSERT_TRUE(waitUntil([&] { return m_shownFrame == kShortFrame; }));
    EXPECT_TRUE(waitUntil(
        [&] {
            return panelReadings() == QStringList{QString(), QString(), QString()};
        },
        5000))
        << panelReadings().join(QLatin1Char(' ')).toStdString() << " stayed from the frame before";
    EXPECT_TRUE(waitUntil([&] { return !objectHasValues(); }, 5000))
        << object()->getMaxTemperature() << " stayed on the object from the frame before";

    click("btnNextFrame");
    ASSERT_TRUE(waitUntil([&] { return m_shownFrame == kFrames - 1; }));
    EXPECT_TRUE(waitUntil([&] { return panelReadings() == lastFrame && objectHasValues(); }))
        << panelReadings().join(QLatin1Char(' ')).toStdString();
    EXPECT_FLOAT_EQ(object()->getMaxTemperature(), objectMax);
}

} // namespace recordframe
} // namespace calorix::apptest
