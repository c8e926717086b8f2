/*
 * Installs the program's translation and Qt's own for a language, and maps language names to font
 * families and Qt locales. loadLanguage and changeLanguage take the same steps: note the name,
 * replace the program's translator, then Qt's; changeLanguage also announces the change before and
 * after. The mutex guards the name, both translators and the Qt file path, but is released between
 * the steps, so another thread can briefly see the new name with the old Qt file.
 */
#include "Common/Translator.h"

#include "Common/AppResources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMap>
#include <QTranslator>
#include <QtDebug>

bool writesInCjkCharacters(const QString& language)
{
    return language == QLatin1String("schinese") || language == QLatin1String("tchinese") ||
           language == QLatin1String("japanese") || language == QLatin1String("korean");
}

// Every other name gets "SC", even that of a language without CJK characters, so ownFaceFamily
// asks writesInCjkCharacters first.
QString cjkFaceSuffix(const QString& language)
{
    if (language == QLatin1String("tchinese"))
        return QStringLiteral("TC");
    if (language == QLatin1String("japanese"))
        return QStringLiteral("JP");
    if (language == QLatin1String("korean"))
        return QStringLiteral("KR");
    return QStringLiteral("SC");
}

// "japanese" gives "Noto Sans CJK JP"; a language not written in CJK characters gives an empty
// text.
QString ownFaceFamily(const QString& language)
{
    return writesInCjkCharacters(language) ? QStringLiteral("Noto Sans CJK ") + cjkFaceSuffix(language) : QString();
}

namespace translator {

QString qtLocaleName(const QString& language)
{
    // Portuguese is written in its Brazilian form; Qt's file of that name is the one to pair with it.
    static const QMap<QString, QString> table{
        {QStringLiteral("schinese"), QStringLiteral("zh_CN")},   {QStringLiteral("tchinese"), QStringLiteral("zh_TW")},
        {QStringLiteral("italian"), QStringLiteral("it")},       {QStringLiteral("polish"), QStringLiteral("pl")},
        {QStringLiteral("russian"), QStringLiteral("ru")},       {QStringLiteral("spanish"), QStringLiteral("es")},
        {QStringLiteral("turkish"), QStringLiteral("tr")},       {QStringLiteral("hungarian"), QStringLiteral("hu")},
        {QStringLiteral("korean"), QStringLiteral("ko")},        {QStringLiteral("japanese"), QStringLiteral("ja")},
        {QStringLiteral("french"), QStringLiteral("fr")},        {QStringLiteral("german"), QStringLiteral("de")},
        {QStringLiteral("portuguese"), QStringLiteral("pt_BR")},
    };
    // A language not in the table gives an empty name, which loadQtTranslator takes as no Qt
    // translation to load.
    return table.value(language);
}

} // namespace translator

Translator& Translator::instance()
{
    static Translator translator;
    return translator;
}

Translator::~Translator()
{
    // QTranslator removes itself from a running application
    delete m_translator;
    delete m_qtTranslator;
}

void Translator::loadLanguage(const QString& language)
{
    {
        // The lock ends with this block because loadTranslator takes the same mutex, which is not
        // recursive; holding it on would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_language = language;
    }
    loadTranslator(language + QStringLiteral(".qm"));
    loadQtTranslator(translator::qtLocaleName(language));
}

void Translator::changeLanguage(const QString& language)
{
    // Sent while language() still gives the old name and the old texts are installed. The mutex is
    // not held here, so a slot may call language().
    emit sglLanguageAboutToChange();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_language = language;
    }
    loadTranslator(language + QStringLiteral(".qm"));
    loadQtTranslator(translator::qtLocaleName(language));
    // Sent only after both translators were replaced, so slots that fetch their texts again no
    // longer get the old language's.
    emit sglLanguageChanged();
}

void Translator::loadTranslator(const QString& fileName)
{
    // The language files are loaded from the resource path ":/language/", so the resources are set
    // up first.
    initAppResources();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    // The old translator is already gone here: if the file does not load, no program translation
    // is installed and lookups return their source text. The unused object stays in m_translator
    // until the next call or the destructor deletes it.
    m_translator = new QTranslator;
    if (m_translator->load(fileName, QStringLiteral(":/language/")))
        QCoreApplication::installTranslator(m_translator);
}

void Translator::loadQtTranslator(const QString& localeName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    // Cleared before the early returns, so that qtTranslationFile answers an empty text whenever
    // no Qt translation is installed.
    m_qtFile.clear();
    if (localeName.isEmpty())
        return;
    // qt_<locale>.qm names Qt's module files (qtbase_<locale>.qm, ...) and loads them with it. A
    // missing file falls back to the language without its country (pt_BR to pt), as QTranslator does;
    // a language Qt has no file for keeps Qt's English texts.
    const QString directory = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    auto* qtTranslator = new QTranslator;
    // A file that loads but holds no translations counts as not found.
    if (!qtTranslator->load(QStringLiteral("qt_") + localeName, directory) || qtTranslator->isEmpty()) {
        qWarning().noquote() << "Qt's own translation" << localeName << "not found in" << directory
                             << "- Qt's dialogs stay English";
        delete qtTranslator;
        return;
    }
    // Stored only after a successful load, so a non-null m_qtTranslator has a translation to
    // install.
    m_qtTranslator = qtTranslator;
    m_qtFile = qtTranslator->filePath();
    // Qt asks the translator installed last first, so a text is looked up here before the
    // program's own translation.
    QCoreApplication::installTranslator(m_qtTranslator);
}

QString Translator::qtTranslationFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_qtFile;
}

QString Translator::language() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_language;
}
