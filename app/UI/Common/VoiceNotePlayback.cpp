/*
 * Gives a voice note's bytes a file that the media player can open, and ties the life of that file
 * to the playback. start() passes through a chain of checks, each with its own StartResult, and
 * fills m_file only after the last one. m_file is therefore the sign that a note is playing, which
 * the other methods read. The end of a note is noticed only when finishIfEnded() is called, so the
 * owner has to poll it.
 */
#include "UI/Common/VoiceNotePlayback.h"

#include "Common/Modules/PluginModule.h"
#include "Common/TranslateKey.h"
#include "UI/Common/MediaBackend.h"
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
    // Twelve bytes reach just past the second tag: RIFF at 0 to 3, a length field at 4 to 7, WAVE
    // at 8 to 11. The length field is not compared with the real size.
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

QString VoiceNotePlayback::failureText(StartResult result)
{
    switch (result) {
    case StartResult::NotWave:
        return translateKey("IMAGE_ANALYSE_AUDIO_NOTES_NOT_WAVE");
    case StartResult::NotWritten:
        return translateKey("IMAGE_ANALYSE_AUDIO_NOTES_NOT_WRITTEN");
    case StartResult::PlayerMissing:
        return pluginModuleMissingText("IMAGE_ANALYSE_AUDIO_NOTES_MODULE_MISSING", kMediaBackendModule);
    case StartResult::Started:
        break;
    }
    return QString();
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
    // A short write counts as a failure, and flush() pushes out what is still buffered, so that a
    // full disk shows here.
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush()) {
        qWarning() << "voice note not played: its temporary file cannot be written";
        return StartResult::NotWritten;
    }
    // Closing keeps the file on the disk; it is removed when its QTemporaryFile is destroyed,
    // which the return for a missing module below also does.
    file->close();
    if (!m_player)
        m_player = MediaPlayer::create();
    // The player is made first: making it is what loads its module.
    if (isPluginModuleMissing(kMediaBackendModule)) {
        qWarning() << "voice note not played: the module" << kMediaBackendModule << "cannot be used";
        return StartResult::PlayerMissing;
    }
    // Set only now, so that a failed start leaves isPlaying() false.
    m_file = std::move(file);
    m_player->play(m_file->fileName());
    return StartResult::Started;
}

void VoiceNotePlayback::stop()
{
    // The player stops before the file it reads is removed.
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
