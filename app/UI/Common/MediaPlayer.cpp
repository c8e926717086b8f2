#include "UI/Common/MediaPlayer.h"

#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QUrl>

namespace mediaplayer {

MediaPlayer::Factory& testFactory()
{
    static MediaPlayer::Factory factory;
    return factory;
}

// The default: one medium in a playlist that plays it once.
class QtMediaPlayer : public MediaPlayer {
public:
    QtMediaPlayer() : m_player(new QMediaPlayer(this)) {}

    void play(const QString& localFile) override
    {
        auto* playlist = new QMediaPlaylist(m_player);
        playlist->addMedia(QUrl::fromLocalFile(localFile));
        playlist->setPlaybackMode(QMediaPlaylist::CurrentItemOnce);
        QMediaPlaylist* previous = m_player->playlist();
        m_player->setPlaylist(playlist);
        delete previous;
        m_player->play();
    }

    void stop() override
    {
        m_player->stop();
        QMediaPlaylist* playlist = m_player->playlist();
        m_player->setPlaylist(nullptr);
        delete playlist;
    }

    State state() const override
    {
        return m_player->state() == QMediaPlayer::StoppedState ? State::Stopped : State::Playing;
    }

private:
    QMediaPlayer* m_player;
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
