/*
 * Holds the helpers the application's tests share. Most are objects that change something
 * process-wide in their constructor (an environment variable, the Qt message handler, the
 * translator, the application's look, the record of failed modules) and undo it in their
 * destructor, so a test keeps one as a local variable. Nested objects of one kind have to end in
 * reverse order, which scopes ensure. The rest are functions that read and write files, prepare
 * plugin modules with their digests, and deal with the sanitizers of child processes.
 */
#include "AppTestSupport.h"

#include "Common/AppResources.h"
#include "Common/Modules/PluginModule.h"
#include "Common/Modules/PluginModuleDigest.h"
#include "Common/Translator.h"
#include "Startup/FontsAndStyle.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace calorix::apptest {

struct ScopedDataHome::Private {
    testsupport::TempDir folder;
    QByteArray previous;
    // Kept apart from previous because qgetenv() returns an empty array both for an unset variable
    // and for an empty one.
    bool hadPrevious = false;
};

ScopedDataHome::ScopedDataHome() : d(std::make_unique<Private>())
{
    d->hadPrevious = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    d->previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(d->folder.path()));
}

// The body runs before d is destroyed, so the variable no longer names the temporary folder when
// that goes.
ScopedDataHome::~ScopedDataHome()
{
    if (d->hadPrevious)
        qputenv("XDG_DATA_HOME", d->previous);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString ScopedDataHome::path() const
{
    return QString::fromStdString(d->folder.path());
}

namespace {

// A Qt message handler is a plain function without an object, so the lists it fills are shared by
// all MessageCapture objects, and this mutex guards them. Starting a second capture therefore
// empties what the first has collected.
std::mutex& captureMutex()
{
    static std::mutex mutex;
    return mutex;
}

QStringList& capturedWarnings()
{
    static QStringList warnings;
    return warnings;
}

QStringList& capturedDebugMessages()
{
    static QStringList messages;
    return messages;
}

QStringList& capturedInfoMessages()
{
    static QStringList messages;
    return messages;
}

} // namespace

MessageCapture::MessageCapture()
{
    std::lock_guard<std::mutex> lock(captureMutex());
    capturedWarnings().clear();
    capturedDebugMessages().clear();
    capturedInfoMessages().clear();
    // Installed while the mutex is held: a message from another thread waits in handler() until
    // the lists are ready.
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
}

// Returns a copy made under the lock, as other threads may go on adding messages.
QStringList MessageCapture::warnings() const
{
    std::lock_guard<std::mutex> lock(captureMutex());
    return capturedWarnings();
}

QStringList MessageCapture::debugMessages() const
{
    std::lock_guard<std::mutex> lock(captureMutex());
    return capturedDebugMessages();
}

QStringList MessageCapture::infoMessages() const
{
    std::lock_guard<std::mutex> lock(captureMutex());
    return capturedInfoMessages();
}

// Runs on the thread that logs. Critical and fatal messages go into none of the lists.
void MessageCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::lock_guard<std::mutex> lock(captureMutex());
    if (type == QtWarningMsg)
        capturedWarnings().append(message);
    else if (type == QtDebugMsg)
        capturedDebugMessages().append(message);
    else if (type == QtInfoMsg)
        capturedInfoMessages().append(message);
}

MarkingTranslator::MarkingTranslator()
{
    // Qt asks the translator installed last first, so this one comes before the program's own.
    // Installing and removing it each send a LanguageChange event, which lets widgets take up new
    // texts.
    QCoreApplication::installTranslator(this);
}

MarkingTranslator::~MarkingTranslator()
{
    QCoreApplication::removeTranslator(this);
}

// The null string returned for other contexts tells Qt to go on to the next translator and at last
// to the source text.
QString MarkingTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // Only translation keys (context "QObject"); the forms' own texts stay as they are.
    if (qstrcmp(context, "QObject") != 0 || !sourceText)
        return QString();
    return marked(QString::fromUtf8(sourceText));
}

QString MarkingTranslator::marked(const QString& key)
{
    return QLatin1Char('[') + key + QLatin1Char(']');
}

// The old font has to be taken in the initializer, before the body replaces it.
ProgramLookInEnglish::ProgramLookInEnglish() : m_font(QApplication::font())
{
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    initAppResources();
    Translator::instance().loadLanguage(QStringLiteral("english"));
    loadFonts(QString());
    loadStyleSheet();
}

ProgramLookInEnglish::~ProgramLookInEnglish()
{
    qApp->setStyleSheet(QString());
    Translator::instance().loadLanguage(QStringLiteral("none"));
    QApplication::setFont(m_font);
}

// The extern declaration in the header gives this array external linkage; a const at namespace
// scope would otherwise be visible only here.
const char* const kEveryLanguage[14] = {"english", "schinese", "tchinese", "japanese", "korean",
                                        "german",  "french",   "italian",  "spanish",  "portuguese",
                                        "russian", "polish",   "turkish",  "hungarian"};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes are written unchanged, without text mode. A failed assertion ends only this function,
// and the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void passSanitizerOptions(QProcessEnvironment& environment)
{
    const QString exitCode = QStringLiteral("exitcode=%1").arg(kChildSanitizerExitCode);
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        const QString key = QLatin1String(name);
        QStringList options;
        // This process's options come first, then those set for the child, and the exit code last,
        // because a later option wins. With "a=1" here and "b=2" for the child the result is
        // "a=1:b=2:exitcode=23". If the child's environment is a copy of this one, the equal
        // strings are kept once.
        for (const QString& given : {qEnvironmentVariable(name), environment.value(key)}) {
            if (!given.isEmpty() && !options.contains(given))
                options << given;
        }
        options << exitCode;
        environment.insert(key, options.join(QLatin1Char(':')));
    }
}

bool holdsSanitizerReport(const QByteArray& errorOutput)
{
    // AddressSanitizer's, LeakSanitizer's and ThreadSanitizer's headlines, UndefinedBehaviorSanitizer's
    // "file:line:column: runtime error: ...".
    return errorOutput.contains("ERROR: AddressSanitizer") || errorOutput.contains("ERROR: LeakSanitizer") ||
           errorOutput.contains("WARNING: ThreadSanitizer") || errorOutput.contains(": runtime error: ");
}

void copyPluginModule(const QString& from, const QString& to, const char* module)
{
    const QString digest = QLatin1String(module) + QStringLiteral(".sha256");
    const QVector<PluginModuleDigest> files = parsePluginModuleDigests(readFile(from + QLatin1Char('/') + digest));
    // A digest that names no file would otherwise copy no library and let the test go on.
    ASSERT_FALSE(files.isEmpty()) << module;
    writeFile(to + QLatin1Char('/') + digest, readFile(from + QLatin1Char('/') + digest));
    for (const PluginModuleDigest& file : files)
        writeFile(to + QLatin1Char('/') + file.fileName, readFile(from + QLatin1Char('/') + file.fileName));
}

void writePluginModuleDigest(const QString& path)
{
    const QByteArray sha256 = QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex();
    // The line has the form sha256sum writes: hash, two blanks, file name. The name has no folder,
    // so the pair can be moved together.
    writeFile(path + QStringLiteral(".sha256"), sha256 + "  " + QFile::encodeName(QFileInfo(path).fileName()) + '\n');
}

// Only the two pointers are kept, so both strings must outlive this object, as literals do.
PluginModuleFailure::PluginModuleFailure(const char* module, const char* entry) : m_module(module), m_entry(entry)
{
    const testsupport::TempDir empty;
    EXPECT_EQ(resolvePluginEntry({QString::fromStdString(empty.path())}, module, entry), nullptr);
    EXPECT_FALSE(pluginModuleFailure(module).isEmpty());
}

PluginModuleFailure::~PluginModuleFailure()
{
    // Without this load the failure would stay on record for later tests. EXPECT is used because
    // ASSERT cannot stand in a constructor or destructor.
    EXPECT_NE(resolvePluginEntry(pluginModuleFolders(), m_module, m_entry), nullptr);
    EXPECT_EQ(pluginModuleFailure(m_module), QString());
}

} // namespace calorix::apptest
