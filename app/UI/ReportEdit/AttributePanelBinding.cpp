/*
 * Keeps the handles of a panel's connections in a list that is emptied on disconnect and rebuilt
 * by the stored callback.
 */
#include "UI/ReportEdit/AttributePanelBinding.h"

AttributePanelBinding::AttributePanelBinding(std::function<void(AttributePanelBinding&)> makeConnections)
    : m_makeConnections(std::move(makeConnections))
{
}

AttributePanelBinding::~AttributePanelBinding()
{
    disconnectAll();
}

void AttributePanelBinding::connectAll()
{
    if (m_connected)
        return;
    // Set before the callback runs, so a connectAll() reached from inside it returns at once
    // instead of adding the connections a second time.
    m_connected = true;
    m_makeConnections(*this);
}

void AttributePanelBinding::disconnectAll()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
    m_connected = false;
}

void AttributePanelBinding::rebind(const std::function<void()>& fill)
{
    disconnectAll();
    fill();
    connectAll();
}

AttributePanelBinding::Pause::Pause(AttributePanelBinding& binding)
    : m_binding(binding), m_wasConnected(binding.isConnected())
{
    m_binding.disconnectAll();
}

AttributePanelBinding::Pause::~Pause()
{
    if (m_wasConnected)
        m_binding.connectAll();
}
