#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>

// The connections from an attribute panel's controls to its slots, kept as one set: a bind drops
// them all, fills the controls from the element and makes them again, exactly once, so filling never
// writes back into the element and no control ever reaches its slot twice. GUI thread only.
class AttributePanelBinding {
public:
    // makeConnections adds every control connection of the panel through add().
    explicit AttributePanelBinding(std::function<void(AttributePanelBinding&)> makeConnections);
    ~AttributePanelBinding();
    AttributePanelBinding(const AttributePanelBinding&) = delete;
    AttributePanelBinding& operator=(const AttributePanelBinding&) = delete;

    template <typename... Args> void add(Args&&... args)
    {
        m_connections.append(QObject::connect(std::forward<Args>(args)...));
    }

    // Makes the set unless it is made already.
    void connectAll();
    void disconnectAll();
    bool isConnected() const { return m_connected; }
    // Drops the set, runs fill, makes the set again.
    void rebind(const std::function<void()>& fill);

    // Keeps the set dropped while it lives, then leaves it as it found it.
    class Pause {
    public:
        explicit Pause(AttributePanelBinding& binding);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        AttributePanelBinding& m_binding;
        bool m_wasConnected;
    };

private:
    std::function<void(AttributePanelBinding&)> m_makeConnections;
    QList<QMetaObject::Connection> m_connections;
    bool m_connected = false;
};
