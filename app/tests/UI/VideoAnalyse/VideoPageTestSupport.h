#pragma once

// The video page on scripted sources: the live source on the scripted camera, the infrared video
// player on the scripted video library, the record players on the real libraries; the camera probe
// answers as the test says and records every address it was asked about.

#include "PanelsTestSupport.h"
#include "ScriptedVideoLibrary.h"
#include "VideoPageSources.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/TranslateKey.h"
#include "DeviceManage/RealTimeVideo.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"
#include "UI/VideoAnalyse/PlayerControlWidget.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/ScriptedLiveCamera.h"
#include "calorix/testsupport/SteppedClock.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace calorix::apptest {

constexpr int kTaskWaitMs = 15000;

class VideoPageTest : public panelstest::PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        LoadPaletteData::instance()->loadPalettes();
        // The scripted player refuses files unless a test lets it take one.
        m_videoLibrary.setOpenResult(0, 0);
        makePage();
        m_answerer.ignore(QStringLiteral("CustomLoadBox"));
    }

    // A page on the fixture's sources (after the last one was destroyed).
    void makePage()
    {
        VideoSources sources;
        sources.give(QStringLiteral("live"), std::make_unique<RealTimeVideo>(m_camera, m_clock));
        sources.give(QStringLiteral("infrared-video"), std::make_unique<VideoPlayer>(m_videoLibrary, m_clock));
        m_page = std::make_unique<VideoAnalysePage>(std::move(sources));
        m_page->setCameraProbe([this](const QString& address) {
            std::lock_guard<std::mutex> lock(m_probeMutex);
            m_probed << address;
            return m_answering.contains(address);
        });
    }

    void TearDown() override
    {
        m_page.reset();
        // A task the page handed over closes its sources when it returns, and they go on this
        // thread: before the libraries they use.
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(kTaskWaitMs));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PanelTest::TearDown();
    }

    template <typename Widget = QWidget> Widget* child(const char* name) const
    {
        auto* found = m_page->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    PlayerControlWidget* bar() const { return child<PlayerControlWidget>("playerControl"); }

    QStringList probed()
    {
        std::lock_guard<std::mutex> lock(m_probeMutex);
        return m_probed;
    }

    // Runs a page action that starts a task and waits until its result has been handled.
    template <typename Action> void runTask(Action action)
    {
        QSignalSpy finished(m_page.get(), &VideoAnalysePage::sglTaskFinished);
        action();
        ASSERT_TRUE(finished.count() > 0 || finished.wait(kTaskWaitMs)) << "the task ended";
    }

    // Connects to the scripted camera at address, which streams at once.
    void connectLive(const QString& address = QStringLiteral("127.0.0.9"))
    {
        m_answering << address;
        m_camera.queueOpen({1, {7, 10, 1, 4}});
        QSignalSpy connected(liveOf(*m_page), &RealTimeVideo::sglVideoConnectedState);
        runTask([&] { m_page->onSelectConnectType(address); });
        ASSERT_TRUE(connected.count() > 0 || connected.wait(kTaskWaitMs));
        QCoreApplication::processEvents();
        ASSERT_EQ(m_page->currentSourceId(), QStringLiteral("live"));
    }

    // Whether the last warning shown was the one of key.
    bool warned(const char* key) const { return lastWarning() == translateKey(key); }

    // The text of the last warning shown.
    QString lastWarning() const
    {
        for (int index = m_answerer.seen().size() - 1; index >= 0; --index) {
            const auto& seen = m_answerer.seen().at(index);
            if (seen.dialogObjectName == QLatin1String("CustomWarningBox"))
                return seen.text(QStringLiteral("labelCWBText"));
        }
        return QString();
    }

    testsupport::ScriptedLiveCamera m_camera;
    testsupport::SteppedClock m_clock{std::chrono::seconds(1000)};
    ScriptedVideoLibrary m_videoLibrary;
    testsupport::TempDir m_dir;
    testsupport::DialogAnswerer m_answerer;
    std::mutex m_probeMutex;
    QStringList m_probed;
    QStringList m_answering;
    std::unique_ptr<VideoAnalysePage> m_page;
};

} // namespace calorix::apptest
