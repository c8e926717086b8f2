// The video page when a video's disk stops answering: the open ends at the stall limit and the user
// is told the disk did not answer.

#include "VideoPageTestSupport.h"

#include "MadeUpFileKinds.h"
#include "RecordedVideoFiles.h"

#include "DeviceManage/Mp4Video.h"
#include "DeviceManage/OvFileRecordLibrary.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace calorix::apptest {
namespace {

using VideoPageStallTest = VideoPageTest;

// A source that opens whatever it is given, and remembers it.
class OpeningVideoSource : public VideoSource {
public:
    Features features() const override { return Features{}; }
    bool open(const QString& target) override
    {
        opened << target;
        return true;
    }
    void close() override {}
    void onUpdateMousePosition(QPoint) override {}
    void onGraphicsItemAreaParam(QMap<qint64, QVariant>) override {}

    QStringList opened;
};

// A decoder whose file stopped answering: its open ends at the stall limit.
class StalledMp4Decoder final : public Mp4Decoder {
public:
    explicit StalledMp4Decoder(std::atomic<int>& opens) : m_opens(opens) {}
    bool initDecoder(decodrix::DecoderSettingsBase&) override
    {
        ++m_opens;
        return false;
    }
    bool hasOpenStalled() override { return true; }
    bool start() override { return false; }
    bool stop() override { return true; }
    decodrix::VideoProperty videoProperty() override { return {}; }
    decodrix::DecodeState state() override { return decodrix::DecodeState::Error; }
    bool nextFrameReady() override { return false; }
    std::unique_ptr<decodrix::VideoFrame> nextFrame() override { return nullptr; }
    bool pause() override { return false; }
    bool resume() override { return false; }
    bool seek(int64_t) override { return false; }
    bool getLastFrame() override { return false; }
    bool getNextFrame() override { return false; }

private:
    std::atomic<int>& m_opens;
};

class StalledRecordLibrary final : public OvFileRecordLibrary {
public:
    std::unique_ptr<Mp4Decoder> createDecoder() override { return std::make_unique<StalledMp4Decoder>(opens); }
    std::atomic<int> opens{0};
};

// A plain video whose disk stopped answering: the page says the disk did not answer, not that the
// file cannot be opened, and no later player waits on the same disk again.
TEST_F(VideoPageStallTest, APlainVideoWhoseDiskStopsAnsweringIsToldAsSuch)
{
    StalledRecordLibrary library;
    OpeningVideoSource* after = nullptr;
    VideoSourceFactory second;
    second.id = QStringLiteral("after-mp4");
    second.files = {Mp4Video::fileKind()};
    second.make = [&after] {
        auto source = std::make_unique<OpeningVideoSource>();
        after = source.get();
        return source;
    };
    const ScopedVideoSourceFactory added(second);
    m_page.reset();
    VideoSources sources;
    sources.give(QStringLiteral("mp4"), std::make_unique<Mp4Video>(library, m_clock));
    m_page = std::make_unique<VideoAnalysePage>(std::move(sources));
    ASSERT_NE(after, nullptr);

    const QString clip = QString::fromStdString(writePlainMp4(m_dir, "clip.mp4"));
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    runTask([&] { m_page->onDragRecordVideo(clip); });
    QCoreApplication::processEvents();
    EXPECT_EQ(library.opens.load(), 1);
    EXPECT_TRUE(warned("VIDEO_ANALYSE_OPEN_STALLED")) << lastWarning().toStdString();
    EXPECT_TRUE(after->opened.isEmpty()) << "no later player waits on the same disk";
    EXPECT_EQ(m_page->currentSourceId(), QString());
    EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
}

} // namespace
} // namespace calorix::apptest
