/*
 * Exercises the three kinds of note an analysed picture can carry (map position, voice, text) by
 * writing a picture with openGrid, calling the widget's slots and checking dialogs, signals and
 * files. Sound goes to a fake player that the fixture installs as the MediaPlayer factory; it
 * reports into a log the fixture owns, and the tests steer the player through that log. Each
 * DialogAnswerer is set up before the slot that opens a dialog, because the answer has to be
 * waiting when the dialog appears. The link builder and the text dialog are also tested on their
 * own.
 */
#include "AnalyseToolsTestSupport.h"

#include "AppTestSupport.h"
#include "Common/ConfigInfo.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/AnnotationDlg.h"
#include "UI/Common/GeocoderLink.h"
#include "UI/Common/MediaBackend.h"
#include "UI/Common/MediaPlayer.h"
#include "UI/Common/UrlOpener.h"
#include "UI/ImageAnalyse/ImageAnalyseNotes.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using analysetoolstest::AnalyseToolsTest;
using analysewidgettest::GridSetup;
using calorix::testsupport::DialogAnswerer;

namespace analysenotestest {

// Stands in for the sound output: says what it was asked to play, and stops when the test says
// the sound ended.
struct FakePlayerLog {
    // One entry for each play() call, in order, so the size counts the plays and the last entry
    // names the current file.
    QStringList played;
    int stops = 0;
    // Set by a test to let the sound run out; play() clears it, so a second sound starts as
    // playing.
    bool hasEnded = false;
    // Read while play() runs, because the temporary file may be gone by the time the test
    // compares. A file that cannot be opened leaves this empty and the comparison fails.
    QByteArray playedBytes;
};

// Keeps a reference to the log, so the log must outlive the player. What was played stays readable
// after the player itself is destroyed.
class FakeMediaPlayer : public MediaPlayer {
public:
    explicit FakeMediaPlayer(FakePlayerLog& log) : m_log(log) {}
    void play(const QString& localFile) override
    {
        m_log.played.append(localFile);
        QFile file(localFile);
        m_log.playedBytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        m_log.hasEnded = false;
    }
    void stop() override { ++m_log.stops; }
    // Depends on hasEnded alone: without the test's word the sound plays on, and stop() is counted
    // without changing the reported state.
    State state() const override { return m_log.hasEnded ? State::Stopped : State::Playing; }

private:
    FakePlayerLog& m_log;
};

// Builds 44 bytes: a 16-byte RIFF/WAVE opening and 28 filler bytes. The size field holds 0x24,
// which is 36, the length after the first 8 bytes. The explicit 16 is needed because the literal
// contains zero bytes; without it the array would end after the fifth byte.
QByteArray waveBytes()
{
    QByteArray bytes("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    bytes.append(QByteArray(28, '\x01'));
    return bytes;
}

} // namespace analysenotestest

using analysenotestest::FakeMediaPlayer;
using analysenotestest::FakePlayerLog;
using analysenotestest::waveBytes;

class AnalyseWidgetNotesTest : public AnalyseToolsTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the fake factory exists only
        // inside its lifetime.
        AnalyseToolsTest::SetUp();
        MediaPlayer::setFactoryForTesting([this] { return std::make_unique<FakeMediaPlayer>(m_log); });
    }
    void TearDown() override
    {
        // The factory's lambda captures this fixture; left installed, it would write to a
        // destroyed log in a later test.
        MediaPlayer::setFactoryForTesting({});
        AnalyseToolsTest::TearDown();
    }

    FakePlayerLog m_log;
};

// Needs no fixture, as positionUrl() works from its arguments alone. A host that is unset, carries
// a path or a blank, or has a port above 65535 gives an empty URL rather than a partly built one.
TEST(GeocoderLinkTest, PositionPagesOfTheConfiguredHost)
{
    struct Case {
        const char* what;
        QString host;
        double latitude;
        double longitude;
        QString url;
    };
    const QString tail = QStringLiteral("&coord_type=wgs84&output=html");
    // Coordinates keep six significant digits, not a fixed number of decimals: 12.345649 becomes
    // 12.3456 and 123.45678 becomes 123.457. Trailing zeros are dropped, so 1.5 stays 1.5.
    const Case cases[] = {
        {"north-east, 6 significant digits", QStringLiteral("maps.example.invalid"), 12.345649, 123.45678,
         QStringLiteral("http://maps.example.invalid/geocoder?location=12.3456,123.457") + tail},
        {"south-west", QStringLiteral("maps.example.invalid"), -33.86882, -151.2093,
         QStringLiteral("http://maps.example.invalid/geocoder?location=-33.8688,-151.209") + tail},
        {"host with a port", QStringLiteral("127.0.0.5:8080"), 1.5, 2.5,
         QStringLiteral("http://127.0.0.5:8080/geocoder?location=1.5,2.5") + tail},
        {"unset host", QString(), 12.0, 13.0, QString()},
        {"a path in the host", QStringLiteral("maps.example.invalid/x?y"), 12.0, 13.0, QString()},
        {"a blank in the host", QStringLiteral("maps example"), 12.0, 13.0, QString()},
        {"port out of range", QStringLiteral("maps.example.invalid:70000"), 12.0, 13.0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(geocoderlink::positionUrl(c.host, c.latitude, c.longitude).toString(), c.url);
    }
}

TEST_F(AnalyseWidgetNotesTest, WithoutAHostThePositionSaysWhatItNeedsAndWithoutAPositionNothingHappens)
{
    // Lives through both halves of the test, so the check at the end shows that neither the
    // missing host nor the missing position opened a page.
    UrlOpenerRecorder browser;
    ImageAnalyseWidget widget;
    // The test's configuration file names no geocoder host.
    openGrid(widget, "IRI_20240820_000000.jpg", GridSetup());
    {
        // The real English text is loaded because the message includes the configuration file's
        // path, which a bare key would not show.
        Translator::instance().loadLanguage(QStringLiteral("english"));
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        widget.onPosNotes();
        // An assertion rather than an expectation, since at(0) on an empty list would abort the
        // run.
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
                  "No web map is set up to show the position. Name the map's host as geocoder_host in group WebMap "
                  "of " +
                      QDir::toNativeSeparators(ConfigInfo::filePath()) + " (while Calorix is closed).");
        // The translator is shared by the whole process, so the language is put back for tests
        // that compare with bare keys.
        Translator::instance().loadLanguage(QStringLiteral("none"));
    }
    // Latitude 0 together with longitude 0 counts as no position, and the click then passes
    // without a dialog or a page.
    GridSetup nowhere;
    nowhere.latitude = 0.0;
    nowhere.longitude = 0.0;
    openGrid(widget, "IRI_20240820_000001.jpg", nowhere);
    DialogAnswerer none;
    widget.onPosNotes();
    EXPECT_TRUE(none.seen().isEmpty());
    EXPECT_TRUE(browser.urls().isEmpty());
}

TEST_F(AnalyseWidgetNotesTest, TheVoiceNotePlaysFromATemporaryFileThatGoesWhenItEnds)
{
    GridSetup setup;
    setup.audio = waveBytes();
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240820_000002.jpg", setup);
    // Attached after the picture is open, so the count further down covers just the clicks and the
    // end of the sound.
    QSignalSpy button(&widget, &ImageAnalyseWidget::sglUpdateBtnVoiceNotes);

    // Play, then stop by a second click.
    widget.onVoiceNotes();
    ASSERT_EQ(m_log.played.size(), 1);
    const QString first = m_log.played.first();
    EXPECT_EQ(m_log.playedBytes, waveBytes());
    // Neither the group nor other users may read the temporary copy of the note.
    EXPECT_EQ(QFileInfo(first).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_FALSE(first.startsWith(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(widget.soundTimer()->isActive());
    EXPECT_EQ(widget.soundTimer()->interval(), 1000);
    // The same slot starts and stops: called while a note plays, it removes the file and halts the
    // timer.
    widget.onVoiceNotes();
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_FALSE(widget.soundTimer()->isActive());

    // Play again: a new file, removed when the sound ends by itself.
    widget.onVoiceNotes();
    ASSERT_EQ(m_log.played.size(), 2);
    const QString second = m_log.played.last();
    EXPECT_NE(second, first);
    // Called directly instead of waiting for the 1000 ms timer. The fake still reports Playing, so
    // this check must leave the file alone and send no signal.
    widget.handleSoundPlay();
    EXPECT_TRUE(QFile::exists(second)) << "still playing";
    m_log.hasEnded = true;
    widget.handleSoundPlay();
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_FALSE(widget.notes().isVoicePlaying());
    // Start, stop by click, start, end by itself: true, false, true, false. The check made during
    // play adds nothing.
    ASSERT_EQ(button.count(), 4);
    EXPECT_EQ(button.at(0).at(0).toBool(), true);
    EXPECT_EQ(button.at(1).at(0).toBool(), false);
    EXPECT_EQ(button.at(2).at(0).toBool(), true);
    EXPECT_EQ(button.at(3).at(0).toBool(), false);

    // A note playing when the picture goes stops with it.
    widget.onVoiceNotes();
    const QString third = m_log.played.last();
    widget.closeWithoutSave();
    EXPECT_FALSE(QFile::exists(third));
}

TEST_F(AnalyseWidgetNotesTest, AVoiceNoteThatIsNotWaveIsNotPlayed)
{
    // Declared outside the block so that the path can still be tested once the widget is
    // destroyed.
    QString playing;
    {
        GridSetup setup;
        // Begins with ID3 instead of RIFF, so the note is refused before a player gets it.
        setup.audio = QByteArray("ID3\x03 not a wave file at all", 28);
        ImageAnalyseWidget widget;
        openGrid(widget, "IRI_20240820_000003.jpg", setup);
        QSignalSpy button(&widget, &ImageAnalyseWidget::sglUpdateBtnVoiceNotes);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        widget.onVoiceNotes();
        EXPECT_TRUE(m_log.played.isEmpty());
        EXPECT_EQ(button, (QList<QList<QVariant>>{{false}})) << "the page's button does not stay checked";
        ASSERT_EQ(answerer.seen().size(), 1) << "the click says why nothing plays";
        EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
                  translateKey("IMAGE_ANALYSE_AUDIO_NOTES_NOT_WAVE"));

        // The destroyed widget leaves no file behind.
        GridSetup wave;
        wave.audio = waveBytes();
        openGrid(widget, "IRI_20240820_000004.jpg", wave);
        widget.onVoiceNotes();
        playing = widget.notes().voiceFileName();
        ASSERT_TRUE(QFile::exists(playing));
    }
    EXPECT_FALSE(QFile::exists(playing));
}

// Without the player's module a voice note is not blamed: the page names the program file to
// reinstall, plays nothing and leaves no file behind.
TEST_F(AnalyseWidgetNotesTest, WithoutThePlayersModuleAVoiceNoteSaysWhatToReinstall)
{
    Translator::instance().loadLanguage(QStringLiteral("english"));
    GridSetup setup;
    setup.audio = waveBytes();
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240820_000005.jpg", setup);
    QSignalSpy button(&widget, &ImageAnalyseWidget::sglUpdateBtnVoiceNotes);
    // Compared as a list before and after, so files already lying in the temporary directory do
    // not fail the test.
    const QStringList filesBefore = QDir::temp().entryList({QStringLiteral("calorix-voice-*")});
    {
        // The failure is in force for this block, and it wins over the fake factory from SetUp():
        // the message appears and the fake is asked to play nothing.
        const calorix::apptest::PluginModuleFailure missing(kMediaBackendModule, kMediaBackendEntry);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        widget.onVoiceNotes();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
                  QStringLiteral("Voice notes cannot be played: the program file libcalorix_media_player.so is "
                                 "missing or damaged. Reinstall Calorix to restore it."));
    }
    EXPECT_TRUE(m_log.played.isEmpty());
    EXPECT_EQ(button, (QList<QList<QVariant>>{{false}}));
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("calorix-voice-*")}), filesBefore);
    Translator::instance().loadLanguage(QStringLiteral("none"));
}

TEST_F(AnalyseWidgetNotesTest, TheTextNoteComesBackAsTypedAndAConfirmSetsModified)
{
    GridSetup setup;
    setup.note = QStringLiteral("<b>x</b>");
    ImageAnalyseWidget widget;
    openGrid(widget, "IRI_20240820_000005.jpg", setup);

    struct Step {
        const char* what;
        const char* button;
        // Null: the note is left as shown.
        QString typed;
        // The note expected after the step. The steps share one widget, so it is also what the
        // next step finds: the last one opens on the text with the i tags.
        QString stored;
        bool isModified;
    };
    // A null text leaves the editor untouched, while the empty literal is not null and so clears
    // it. That is how an unchanged confirm and an emptied note are told apart.
    const Step steps[] = {
        {"cancel keeps the note", "btnCancel", QStringLiteral("changed"), QStringLiteral("<b>x</b>"), false},
        {"close keeps the note", "btnClose", QStringLiteral("changed"), QStringLiteral("<b>x</b>"), false},
        {"an unchanged confirm still counts", "btnConfirm", QString(), QStringLiteral("<b>x</b>"), true},
        {"markup stays text", "btnConfirm", QStringLiteral("<i>y</i> & z"), QStringLiteral("<i>y</i> & z"), true},
        {"an empty note is stored", "btnConfirm", QStringLiteral(""), QString(), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Cleared before each step, otherwise one confirm would hide that a later step failed to
        // set it.
        widget.setModified(false);
        QString shown;
        DialogAnswerer answerer;
        // Runs while the dialog is open; the click at its end closes the dialog and lets
        // onTextNotes() return.
        answerer.act([&](QDialog* dialog) {
            auto* text = dialog->findChild<QTextEdit*>(QStringLiteral("Text"));
            // Had the dialog read the note as HTML, the plain text would be x without its tags,
            // and the comparison with the stored note would fail.
            shown = text->toPlainText();
            if (!step.typed.isNull())
                text->setPlainText(step.typed);
            dialog->findChild<QPushButton*>(QString::fromLatin1(step.button))->click();
        });
        const QString before = widget.picture()->getImageParameters().mark.textNotes;
        widget.onTextNotes();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(shown, before);
        EXPECT_EQ(widget.picture()->getImageParameters().mark.textNotes, step.stored);
        EXPECT_EQ(widget.isModified(), step.isModified);
    }
}

TEST_F(AnalyseWidgetNotesTest, TheNoteDialogIsFramelessAndMovesByItsHead)
{
    AnnotationDlg dialog;
    EXPECT_EQ(dialog.size(), QSize(600, 400));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    for (const char* name : {"HeadWidget", "Text", "btnConfirm", "btnCancel", "btnClose"})
        EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* head = dialog.findChild<QWidget*>(QStringLiteral("HeadWidget"));
    const QPoint press(40, 10);
    // Read once the window is exposed and used as the base, so the test does not rely on the
    // window system honouring move(100, 100) exactly.
    const QPoint start = dialog.pos();
    QTest::mousePress(head, Qt::LeftButton, Qt::NoModifier, press);
    // Built by hand to look like a drag: no button changed, the left one held. The global point is
    // worked out while the dialog is still at its start, so the offset is exactly 30, 20.
    QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(30, 20)),
                     QPointF(head->mapToGlobal(press + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(head, &move);
    QTest::mouseRelease(head, Qt::LeftButton, Qt::NoModifier, press + QPoint(30, 20));
    EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));

    // Text given to the dialog comes back from getText() only after a confirm; a cancel leaves it
    // empty.
    dialog.setText(QStringLiteral("note"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.getText().isEmpty()) << "nothing confirmed";
}
