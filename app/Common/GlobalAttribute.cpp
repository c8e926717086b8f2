#include "Common/GlobalAttribute.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QThread>

GlobalAttribute* GlobalAttribute::instance()
{
    static GlobalAttribute hub;
    return &hub;
}

GlobalAttribute::GlobalAttribute()
{
    // The settings worker emits the report maps; queued delivery needs the type by this name.
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
    // A first call from a worker would otherwise tie the hub to that thread, and receivers would be
    // called directly on it.
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
}

QWidget* GlobalAttribute::getMainWindow() const
{
    return m_mainWindow;
}

void GlobalAttribute::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

void GlobalAttribute::setMainWindowRect(const QRect& rect)
{
    m_mainWindowRect = rect;
}

QRect GlobalAttribute::getMainWindowRect() const
{
    return m_mainWindowRect;
}
