#include "UI/Common/VoiceNotePlayback.h"

#include "UI/Common/MediaPlayer.h"

#include <QDir>
#include <QTemporaryFile>
#include <QtDebug>

VoiceNotePlayback::VoiceNotePlayback() = default;

VoiceNotePlayback::~VoiceNotePlayback()
{
    stop();
}

bool VoiceNotePlayback::isWaveData(const QByteArray& bytes)
{
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

const char* VoiceNotePlayback::failureKey(StartResult result)
{
    switch (result) {
    case StartResult::NotWave:
        return "IMAGE_ANALYSE_AUDIO_NOTES_NOT_WAVE";
    case StartResult::NotWritten:
        return "IMAGE_ANALYSE_AUDIO_NOTES_NOT_WRITTEN";
    case StartResult::Started:
        break;
    }
    return nullptr;
}

VoiceNotePlayback::StartResult VoiceNotePlayback::start(const QByteArray& bytes)
{
    stop();
    if (!isWaveData(bytes)) {
        qWarning() << "voice note not played: not WAVE data";
        return StartResult::NotWave;
    }
    // QTemporaryFile makes a new name each time and opens it readable by the user only.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/calorix-voice-XXXXXX.wav"));
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush()) {
        qWarning() << "voice note not played: its temporary file cannot be written";
        return StartResult::NotWritten;
    }
    file->close();
    m_file = std::move(file);
    if (!m_player)
        m_player = MediaPlayer::create();
    m_player->play(m_file->fileName());
    return StartResult::Started;
}

void VoiceNotePlayback::stop()
{
    if (m_player && m_file)
        m_player->stop();
    m_file.reset();
}

bool VoiceNotePlayback::isPlaying() const
{
    return m_file != nullptr;
}

bool VoiceNotePlayback::finishIfEnded()
{
    if (!m_file || !m_player || m_player->state() != MediaPlayer::State::Stopped)
        return false;
    m_player->stop();
    m_file.reset();
    return true;
}

QString VoiceNotePlayback::fileName() const
{
    return m_file ? m_file->fileName() : QString();
}
