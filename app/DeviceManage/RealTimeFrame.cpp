/*
 * Keeps the camera's latest parameters and the next screenshot's objects behind one mutex, since
 * library threads write and read them while the GUI thread does the same.
 */
#include "DeviceManage/RealTimeFrame.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

RealTimeFrame* RealTimeFrame::instance()
{
    // The language runs this initialiser once even when several threads arrive together. The
    // object is never deleted, so a late callback still finds it.
    static RealTimeFrame* const frame = [] {
        auto* created = new RealTimeFrame;
        // First use may come from a library thread; the object belongs to the GUI thread.
        if (QCoreApplication* application = QCoreApplication::instance())
            created->moveToThread(application->thread());
        return created;
    }();
    return frame;
}

void RealTimeFrame::setInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical)
{
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_params.distance = distance;
        m_params.emissivity = emiss;
        m_params.humidity = humidity;
        m_params.reflectedTemperature = reflectT;
        m_params.atmosphericTransmittance = atmospheric;
        m_params.opticalTransmittance = optical;
    }
    // Emitted after the lock is released: a directly connected slot that called infraredParams()
    // would otherwise block on the mutex its own thread holds.
    emit sglVideoInfraredParam(distance, emiss, humidity, reflectT, atmospheric, optical);
}

RealTimeFrame::InfraredParams RealTimeFrame::infraredParams() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_params;
}

void RealTimeFrame::setAnalysers(const QVector<Analyser_T>& analysers)
{
    // One lock spans the copy and the stamping, so all objects carry values from the same camera
    // report.
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_analysers = analysers;
    for (Analyser_T& analyser : m_analysers) {
        analyser.emissivityPercent = m_params.emissivity;
        analyser.emissivityType = 0;
        analyser.distanceDecimetres = m_params.distance;
        analyser.humidityPercent = m_params.humidity;
        analyser.reflectedTenths = m_params.reflectedTemperature;
    }
}

QVector<Analyser_T> RealTimeFrame::getAnalysers() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_analysers;
}
