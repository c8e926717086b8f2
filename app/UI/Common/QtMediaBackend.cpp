// The plugin module of the sound players: MediaBackend over QMediaPlayer.
#include "UI/Common/MediaBackend.h"

#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QUrl>

#include <memory>

namespace {

// One medium in a playlist that plays it once.
class QtMediaBackend final : public MediaBackend {
public:
    void play(const QString& localFile) override
    {
        // Being the player's child, the playlist goes with the player at the latest.
        auto* playlist = new QMediaPlaylist(m_player.get());
        playlist->addMedia(QUrl::fromLocalFile(localFile));
        playlist->setPlaybackMode(QMediaPlaylist::CurrentItemOnce);
        QMediaPlaylist* previous = m_player->playlist();
        m_player->setPlaylist(playlist);
        // Deleted only after the player has moved to the new playlist; null on the first play,
        // which delete ignores.
        delete previous;
        m_player->play();
    }

    void stop() override
    {
        m_player->stop();
        QMediaPlaylist* playlist = m_player->playlist();
        // Detached first, so the player never points at a deleted playlist.
        m_player->setPlaylist(nullptr);
        delete playlist;
    }

    // A paused player counts as playing, too.
    bool isPlaying() const override { return m_player->state() != QMediaPlayer::StoppedState; }

private:
    std::unique_ptr<QMediaPlayer> m_player = std::make_unique<QMediaPlayer>();
};

} // namespace

// C linkage and default visibility let the function be found by its plain name in the loaded
// module. The caller owns the backend.
extern "C" __attribute__((visibility("default"))) MediaBackend* calorixCreateMediaBackend()
{
    return new QtMediaBackend;
}
