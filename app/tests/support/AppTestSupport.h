#pragma once

#include <QByteArray>
#include <QFont>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>

#include <memory>
#include <mutex>
#include <ostream>

namespace calorix::apptest {

// Points the user's data location (XDG_DATA_HOME) at a fresh temporary folder while it lives, so a
// test sees a first start and never touches the real home. Restores the previous value afterwards.
class ScopedDataHome {
public:
    ScopedDataHome();
    ~ScopedDataHome();
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

    // The temporary folder that stands for XDG_DATA_HOME.
    QString path() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Collects the Qt warning and debug messages of all threads while it lives (instead of the installed
// handler).
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList warnings() const;
    QStringList debugMessages() const;
    QStringList infoMessages() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler m_previous = nullptr;
};

// Makes the program's record say that a plugin module could not be loaded while it lives: it asks
// for entry of module in an empty folder, as a real failed load does. Afterwards it resolves entry
// from the program's folder again, which clears the record. The test's own copy of the library
// keeps working meanwhile.
class PluginModuleFailure {
public:
    PluginModuleFailure(const char* module, const char* entry);
    ~PluginModuleFailure();
    PluginModuleFailure(const PluginModuleFailure&) = delete;
    PluginModuleFailure& operator=(const PluginModuleFailure&) = delete;

private:
    const char* m_module;
    const char* m_entry;
};

// Copies the module of that file name from folder from into folder to as an installation holds it:
// with its digest and every library of ours the digest names.
void copyPluginModule(const QString& from, const QString& to, const char* module);
// Writes beside the file at path the digest the build would write for it as a module of its own.
void writePluginModuleDigest(const QString& path);

// A language in which every translation key reads "[key]", installed while it lives, so a test tells
// a translated text from its bare key and sees when a widget picks up a language change.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator();
    ~MarkingTranslator() override;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The text a key shows in this language.
    static QString marked(const QString& key);
};

// The program's look while it lives: its resources, English texts, fonts and style sheet, and the
// application font the program gets on X11 without a desktop's settings (9-point "Sans Serif"; the
// offscreen platform of the tests would give 12 points), so that a test measures texts as the
// program shows them. Afterwards the font is restored, the style sheet cleared and no language is
// installed (the font files stay registered).
class ProgramLookInEnglish {
public:
    ProgramLookInEnglish();
    ~ProgramLookInEnglish();
    ProgramLookInEnglish(const ProgramLookInEnglish&) = delete;
    ProgramLookInEnglish& operator=(const ProgramLookInEnglish&) = delete;

private:
    QFont m_font;
};

// The fourteen languages of the program's language list, in the order the tests walk them.
extern const char* const kEveryLanguage[14];

// Reads a whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
// Writes a whole file (creating it), failing the test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);

// The exit code a child process's sanitizers end it with after a report, one the program never
// uses, so a report fails a test that expects the program's own exit code (1 is LeakSanitizer's).
constexpr int kChildSanitizerExitCode = 23;
// Hands a child process's environment the sanitizer options this test runs with (its suppressions,
// halting on undefined behaviour), then the options environment already holds for the child (later
// ones win), then exitcode=kChildSanitizerExitCode.
void passSanitizerOptions(QProcessEnvironment& environment);
// Whether a child's error output holds a sanitizer's report.
bool holdsSanitizerReport(const QByteArray& errorOutput);

} // namespace calorix::apptest

// Lets GoogleTest print QString (and QStringList) values as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The same for QByteArray (file contents, signal names): text with its escapes.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}
