#include "UI/Common/MediaPlayer.h"

#include "Common/Modules/PluginModule.h"
#include "UI/Common/MediaBackend.h"

namespace mediaplayer {

MediaPlayer::Factory& testFactory()
{
    static MediaPlayer::Factory factory;
    return factory;
}

// The default: the backend of the plugin module; without the module (logged when first looked for)
// nothing plays and the player stays stopped.
class QtMediaPlayer : public MediaPlayer {
public:
    QtMediaPlayer()
    {
        static const auto entry =
            resolvePluginFunction<MediaBackendEntry>(pluginModuleFolders(), kMediaBackendModule, kMediaBackendEntry);
        if (entry)
            m_backend.reset(entry());
    }

    void play(const QString& localFile) override
    {
        if (m_backend)
            m_backend->play(localFile);
    }

    void stop() override
    {
        if (m_backend)
            m_backend->stop();
    }

    State state() const override { return m_backend && m_backend->isPlaying() ? State::Playing : State::Stopped; }

private:
    std::unique_ptr<MediaBackend> m_backend;
};

} // namespace mediaplayer

std::unique_ptr<MediaPlayer> MediaPlayer::create()
{
    if (const Factory& factory = mediaplayer::testFactory())
        return factory();
    return std::make_unique<mediaplayer::QtMediaPlayer>();
}

void MediaPlayer::setFactoryForTesting(Factory factory)
{
    mediaplayer::testFactory() = std::move(factory);
}
