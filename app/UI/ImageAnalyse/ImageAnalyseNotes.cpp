/*
 * Handles the text note, voice note and position of the session's open picture. A voice note runs
 * through a small cycle: toggleVoiceNote copies the audio out of the picture, starts the player
 * and then the timer; the timer polls until the player reports its end; endPlayback stops the
 * timer and unchecks the page's button. Stopping by hand goes through the same endPlayback, so
 * button and timer change together.
 */
#include "UI/ImageAnalyse/ImageAnalyseNotes.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/AnnotationDlg.h"
#include "UI/Common/GeocoderLink.h"
#include "UI/Common/VoiceNotePlayback.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"

#include <QByteArray>
#include <QTimer>

namespace imageanalysenotes {

constexpr int kSoundTimerIntervalMs = 1000;

} // namespace imageanalysenotes

ImageAnalyseNotes::ImageAnalyseNotes(PictureSurface& surface, ImageAnalyseSession& session,
                                     ImageAnalysePrompts& prompts)
    : m_surface(surface), m_session(session), m_prompts(prompts)
{
    m_soundTimer.setInterval(imageanalysenotes::kSoundTimerIntervalMs);
    // The lambda captures this without a context object; the timer is a member, so the connection
    // goes when this object does.
    QObject::connect(&m_soundTimer, &QTimer::timeout, [this] { pollVoiceNote(); });
}

// Defaulted here because unique_ptr needs the complete VoiceNotePlayback to delete it, and the
// header only forward-declares that class.
ImageAnalyseNotes::~ImageAnalyseNotes() = default;

void ImageAnalyseNotes::editTextNote()
{
    if (!m_session.isPictureOpen())
        return;
    AnnotationDlg dialog;
    dialog.setText(m_session.picture()->getImageParameters().mark.textNotes);
    // The picture may be closed while the dialog runs.
    if (dialog.exec() != QDialog::Accepted || !m_session.isPictureOpen())
        return;
    // An empty note is stored too: it clears the note.
    m_session.picture()->setTextNotes(dialog.getText());
    m_session.setModified(true);
}

bool ImageAnalyseNotes::isVoicePlaying() const
{
    return m_playback && m_playback->isPlaying();
}

QString ImageAnalyseNotes::voiceFileName() const
{
    return m_playback ? m_playback->fileName() : QString();
}

void ImageAnalyseNotes::toggleVoiceNote()
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    const int length = picture->getAudioLength();
    if (length <= 0)
        return;
    // The player is made on the first use and then kept, so the other methods must allow for a
    // null m_playback.
    if (!m_playback)
        m_playback = std::make_unique<VoiceNotePlayback>();
    if (m_playback->isPlaying()) {
        m_playback->stop();
        endPlayback();
        return;
    }
    // The page's button checked itself on the click: a note that does not play unchecks it again.
    QByteArray bytes(length, Qt::Uninitialized);
    // The call gets a bare pointer and no size, so the buffer must already have the length that
    // getAudioLength returned.
    if (!picture->getAudioData(bytes.data())) {
        emit m_surface.sglUpdateBtnVoiceNotes(false);
        return;
    }
    const VoiceNotePlayback::StartResult started = m_playback->start(bytes);
    // An empty text means that playback started; any other text is shown to the user as it is.
    const QString failure = VoiceNotePlayback::failureText(started);
    if (!failure.isEmpty()) {
        emit m_surface.sglUpdateBtnVoiceNotes(false);
        m_prompts.warnText(failure);
        return;
    }
    emit m_surface.sglUpdateBtnVoiceNotes(true);
    // Started only after a successful start, so the failure paths above have no timer to stop.
    m_soundTimer.start();
}

void ImageAnalyseNotes::pollVoiceNote()
{
    if (m_playback && m_playback->finishIfEnded())
        endPlayback();
}

void ImageAnalyseNotes::stopVoiceNote()
{
    // Without a running playback no signal is sent, so the button is not touched.
    if (!isVoicePlaying())
        return;
    m_playback->stop();
    endPlayback();
}

void ImageAnalyseNotes::endPlayback()
{
    m_soundTimer.stop();
    emit m_surface.sglUpdateBtnVoiceNotes(false);
}

void ImageAnalyseNotes::showPosition()
{
    if (!m_session.isPictureOpen())
        return;
    const IMAGE_BASE_PARAM base = m_session.picture()->getImageBaseParam();
    // Without a position there is nothing to show (the page's button is off then).
    if (!base.gpsPresent)
        return;
    geocoderlink::openPosition(&m_surface, base.latitude, base.longitude);
}
