#pragma once

#include "UI/HelpPage/pdfloader/PdfLoader.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSemaphore>

#include <atomic>

// What the help page's tests share: a recorder of a loader's runs as the GUI thread receives them,
// and a gate that holds a run before one page.

// How long the tests wait for rendering runs to end: a bound, not a goal. A hundred pages take tens
// of seconds under a sanitizer on a loaded machine.
constexpr int kPoolWaitMs = 120000;

// Records, in the GUI thread, the pages and the run ends a loader delivers (queued, as the viewer
// gets them).
class PdfRunRecorder : public QObject {
public:
    explicit PdfRunRecorder(PdfLoader* loader);

    // Runs the event loop until count runs have ended in all, or timeoutMs passed; true when they
    // have.
    bool waitForFinished(int count, int timeoutMs = kPoolWaitMs);

    QList<int> pageIndexes() const;
    QList<QImage> pageImages() const { return m_images; }
    int finishedCount() const { return m_finishedCount; }

private:
    QList<QPair<int, QImage>> m_pages;
    QList<QImage> m_images;
    int m_finishedCount = 0;
};

// Holds a loader's run before page heldPage until the loader is asked to stop (or release() is
// called): the test's way to act while a page is in progress. Destroying the gate removes the hooks
// (before its loader runs again).
class RunGate {
public:
    RunGate(PdfLoader* loader, int heldPage);
    ~RunGate();

    // Blocks until the run has reached the held page; false after timeoutMs.
    bool waitUntilHeld(int timeoutMs = 20000);
    // Lets the held run go on.
    void release();
    // How many pages the run has begun (the held one included).
    int pagesBegun() const { return m_pagesBegun.load(); }

private:
    QPointer<PdfLoader> m_loader;
    QSemaphore m_arrived;
    QSemaphore m_proceed;
    std::atomic<int> m_pagesBegun{0};
};
