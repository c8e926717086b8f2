#pragma once

// Inside the video page only (VideoAnalysePage*.cpp): what the page shares with its tasks.

#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include <QMetaObject>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// What the page shares with its tasks: the sources and the current one, which task was given up,
// the reports on their way to the page, and the end of the last task, which the next one waits for.
// A task holds it and never the page, so neither a new task nor the page's end waits in the window
// for a task the kernel holds.
struct VideoAnalysePage::TaskShared {
    // The end of one task.
    struct TaskEnd {
        std::mutex mutex;
        std::condition_variable changed;
        bool hasEnded = false;
    };

    explicit TaskShared(VideoSources given) : sources(std::move(given)) {}

    // A string of the page's for a task: a copy with characters of its own. One that shared the
    // page's would be freed by whichever thread lets go of it last, and the page's letting go (an
    // assignment, in Qt's code) is out of ThreadSanitizer's sight, so the task owns its copy whole.
    static QString ownCopy(const QString& text)
    {
        return text.isNull() ? QString() : QString(text.constData(), text.size());
    }

    bool isGivenUp(int task) const { return task <= givenUpTo.load(); }
    // The sources' opens ask it.
    bool isRunningTaskGivenUp() const { return isGivenUp(runningTask.load()); }
    // Task picks the current source, unless it was given up (the page then keeps its own).
    void pick(int task, VideoSource* picked)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!isGivenUp(task))
            source = picked;
    }
    // Gives every task up to task up; the page's current source is none from now on.
    void giveUpTo(int task)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        givenUpTo = std::max(givenUpTo.load(), task);
        source = nullptr;
    }
    // Any thread: report runs on the GUI thread if the page still lives, and there only while task
    // is its current one.
    void post(int task, std::function<void(VideoAnalysePage&)> report)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (page == nullptr)
            return;
        reports.emplace_back(task, std::move(report));
        // Queued while the page surely lives: its destructor takes the lock to leave. Called by name,
        // so nothing of ours crosses through Qt's queue: the reports cross under this lock.
        QMetaObject::invokeMethod(page, "deliverTaskReports", Qt::QueuedConnection);
    }
    // Waits until the task that ends with end has ended; false when task was given up first (when
    // waitsAnyway is clear).
    bool waitForEnd(TaskEnd& end, int task, bool waitsAnyway) const
    {
        std::unique_lock<std::mutex> lock(end.mutex);
        while (!end.hasEnded) {
            if (!waitsAnyway && isGivenUp(task))
                return false;
            end.changed.wait_for(lock, std::chrono::milliseconds(20));
        }
        return true;
    }

    VideoSources sources;
    std::atomic<VideoSource*> source{nullptr};
    std::atomic<int> runningTask{0};
    std::atomic<int> givenUpTo{0};

    std::mutex mutex;
    VideoAnalysePage* page = nullptr;
    std::vector<std::pair<int, std::function<void(VideoAnalysePage&)>>> reports;
    // GUI thread.
    std::shared_ptr<TaskEnd> lastEnd;
};

