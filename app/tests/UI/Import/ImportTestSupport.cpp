/*
 * Gives the import tests and the screenshot program their common ground: a fixture with its own
 * data folder and credential store, the expected texts, and helpers that act while a dialog
 * blocks. A download runs inside a click, so MessageAnswerer and WhenReady are created before it
 * and do their work from the event loop the dialog runs. The busy box helpers look the box up
 * afresh on each call, because it comes and goes with the operation.
 */
#include "ImportTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/CredentialStore.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomWarningBox.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace importtest {

// The expected texts go through the same translation as the dialogs, so a language has to be
// loaded before the tests compare them.
void ImportTest::SetUpTestSuite()
{
    Translator::instance().loadLanguage(QStringLiteral("english"));
}

void ImportTest::TearDownTestSuite()
{
    Translator::instance().loadLanguage(QStringLiteral("none"));
}

void ImportTest::SetUp()
{
    m_home = std::make_unique<calorix::apptest::ScopedDataHome>();
    m_store = std::make_shared<calorix::testsupport::InMemoryCredentialStore>();
    CredentialStore::setInstance(m_store);
}

// The store is taken out before the data folder goes, the reverse of SetUp().
void ImportTest::TearDown()
{
    CredentialStore::setInstance(nullptr);
    m_home.reset();
}

// A failed ASSERT leaves only this method; the calling test runs on, though it is marked as
// failed.
void ImportTest::writeSetting(const QString& key, const QString& value) const
{
    const QString path = ConfigInfo::filePath();
    ASSERT_FALSE(path.isEmpty());
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(key, value);
    // Writes the file now, so that an error shows in status() and a dialog built next can read the
    // value.
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
}

QString ImportTest::dataFolder() const
{
    return QFileInfo(ConfigInfo::filePath()).absolutePath();
}

// A row as a listing would deliver it, for tests that add one without a server.
FtpUrlInfo listedFile(const QString& name)
{
    FtpUrlInfo info;
    info.setName(name);
    info.setFile(true);
    info.setValid(true);
    return info;
}

QString finishedText(int selected, int succeeded)
{
    return translateKey("FILE_MANAGER_DOWNLOAD_FINISHED").arg(selected).arg(succeeded);
}

QString progressText(int done, int total)
{
    return translateKey("FILE_MANAGER_DOWNLOAD_PROGRESS").arg(done).arg(total);
}

// Only a visible box counts, since a hidden one may still be a child of the dialog.
CustomLoadBox* shownBusyBox(const QWidget* dialog)
{
    const QList<CustomLoadBox*> boxes = dialog->findChildren<CustomLoadBox*>();
    for (CustomLoadBox* box : boxes) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

// Empty when there is no box, no label or only a hidden label.
QString busyBoxProgress(const QWidget* dialog)
{
    const CustomLoadBox* box = shownBusyBox(dialog);
    const QLabel* label = box ? box->findChild<QLabel*>(QStringLiteral("labelCLBProgress")) : nullptr;
    return label && label->isVisible() ? label->text() : QString();
}

bool clickBusyBoxCancel(const QWidget* dialog)
{
    const CustomLoadBox* box = shownBusyBox(dialog);
    QPushButton* button = box ? box->findChild<QPushButton*>(QStringLiteral("btnCLBCancel")) : nullptr;
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

MessageAnswerer::MessageAnswerer()
{
    qApp->installEventFilter(this);
}

MessageAnswerer::~MessageAnswerer()
{
    qApp->removeEventFilter(this);
}

// Sees the events of the whole application and returns false throughout, so the box is still shown
// as usual.
bool MessageAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* box = qobject_cast<CustomWarningBox*>(watched);
    if (!box)
        return false;
    // The show comes before exec() runs its loop: answer from inside that loop.
    QPointer<CustomWarningBox> guarded(box);
    // The guard covers a box deleted before the timer fires. The texts are read before the click,
    // which closes the box.
    QTimer::singleShot(0, this, [this, guarded]() {
        if (!guarded)
            return;
        m_messages << guarded->findChild<QLabel*>(QStringLiteral("labelCWBText"))->text();
        m_titles << guarded->findChild<QLabel*>(QStringLiteral("labelCWBTitle"))->text();
        QTest::mouseClick(guarded->findChild<QPushButton*>(QStringLiteral("btnCWBConfirm")), Qt::LeftButton);
    });
    return false;
}

WhenReady::WhenReady(std::function<bool()> condition, std::function<void()> action, int timeoutMs)
{
    m_clock.start();
    connect(&m_timer, &QTimer::timeout, this, [this, condition, action, timeoutMs]() {
        if (condition()) {
            // Stopped before the action, which may itself run an event loop and would otherwise be
            // started again by the next tick.
            m_timer.stop();
            m_hasFired = true;
            action();
        } else if (m_clock.elapsed() > timeoutMs) {
            // Gives up silently; hasFired() stays false for the caller to check.
            m_timer.stop();
        }
    });
    m_timer.start(5);
}

// Tests the condition first, so one that already holds returns without running the event loop.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Sorted by name, with hidden and system entries included so that leftovers show up. A missing
// folder gives an empty list.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace importtest
