// The plugin module of the FTP import's client: our FTP client over the network library, loaded
// when the first session is made.
#include "UI/Import/FtpClientBackend.h"

#include "calorix/ftp/FtpClient.h"

#include <memory>
#include <type_traits>

namespace {

// Adapts the Qt signals of FtpClient to plain callbacks and passes commands straight on, so the
// ids it returns are the client's own and match those in commandFinished.
class FtpClientModuleBackend final : public FtpClientBackend {
public:
    explicit FtpClientModuleBackend(FtpClientEvents events) : m_events(std::move(events))
    {
        // The callback is tested at each signal, so a caller may leave out events it does not
        // need.
        QObject::connect(m_client.get(), &FtpClient::listInfo, [this](const FtpUrlInfo& info) {
            if (m_events.listInfo)
                m_events.listInfo(info);
        });
        QObject::connect(m_client.get(), &FtpClient::commandFinished, [this](int id, bool error) {
            if (m_events.commandFinished)
                m_events.commandFinished(id, error);
        });
        QObject::connect(m_client.get(), &FtpClient::readyRead, [this] {
            if (m_events.readyRead)
                m_events.readyRead();
        });
    }
    ~FtpClientModuleBackend() override
    {
        // Nothing the client still sends while it goes may reach the session.
        m_client->disconnect();
    }

    int connectToHost(const QString& host, quint16 port) override { return m_client->connectToHost(host, port); }
    int login(const QString& user, const QString& password) override { return m_client->login(user, password); }
    int list(const QString& dir) override { return m_client->list(dir); }
    int get(const QString& file) override { return m_client->get(file); }
    int close() override { return m_client->close(); }
    void abort() override { m_client->abort(); }
    QByteArray readAll() override { return m_client->readAll(); }

private:
    FtpClientEvents m_events;
    // Declared after m_events and so destroyed before it: the callbacks still exist while the
    // client goes.
    std::unique_ptr<FtpClient> m_client = std::make_unique<FtpClient>();
};

} // namespace

// C linkage keeps the name unmangled so that it can be looked up by the text in kFtpClientEntry,
// and default visibility exports it even when the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) FtpClientBackend* calorixCreateFtpClient(FtpClientEvents events)
{
    return new FtpClientModuleBackend(std::move(events));
}

// A lookup by name carries no type, so this stops the build when the function and the pointer type
// used to call it drift apart.
static_assert(std::is_same_v<decltype(&calorixCreateFtpClient), FtpClientEntry>);
