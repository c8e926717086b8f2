/*
 * Lets tests follow a loader's run from outside: the recorder collects delivered pages and counts
 * run ends while it turns the event loop, and the gate stops the run's thread at a chosen page
 * through two semaphores.
 */
#include "HelpPageTestSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

PdfRunRecorder::PdfRunRecorder(PdfLoader* loader)
{
    connect(loader, &PdfLoader::sigPageLoaded, this, [this](int pageIndex, QImage image) {
        m_pages.append({pageIndex, image});
        m_images.append(image);
    });
    connect(loader, &PdfLoader::sigPdfLoadFinished, this, [this] { ++m_finishedCount; });
}

bool PdfRunRecorder::waitForFinished(int count, int timeoutMs)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(timeoutMs);
    // Each round sleeps until an event comes: a delivered page, a run's end or the time-out.
    while (m_finishedCount < count && timeout.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return m_finishedCount >= count;
}

QList<int> PdfRunRecorder::pageIndexes() const
{
    QList<int> indexes;
    for (const auto& page : m_pages)
        indexes.append(page.first);
    return indexes;
}

RunGate::RunGate(PdfLoader* loader, int heldPage) : m_loader(loader)
{
    // The first hook runs as each page begins; the second, on a stop request, frees a held run so
    // that it can notice the request.
    loader->setTestHooks(
        [this, heldPage](int pageIndex) {
            ++m_pagesBegun;
            if (pageIndex != heldPage)
                return;
            m_arrived.release();
            // The limit of 30 seconds keeps a forgotten release from blocking the run for good.
            m_proceed.tryAcquire(1, 30000);
        },
        [this] { m_proceed.release(); });
}

RunGate::~RunGate()
{
    if (m_loader)
        m_loader->setTestHooks({}, {});
}

bool RunGate::waitUntilHeld(int timeoutMs)
{
    return m_arrived.tryAcquire(1, timeoutMs);
}

void RunGate::release()
{
    m_proceed.release();
}
