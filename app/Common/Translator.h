#pragma once

#include <QObject>
#include <QString>

#include <mutex>

class QTranslator;

// Whether a language is written in CJK characters (Simplified and Traditional Chinese, Japanese,
// Korean): then every widget draws in the UI family's face of the language, also where the style
// sheet names no family; the other languages keep the platform's font where it names none.
bool writesInCjkCharacters(const QString& language);

// The face of the CJK family whose glyph shapes a language's readers expect: "TC" for Traditional
// Chinese, "JP" for Japanese, "KR" for Korean and "SC" (Simplified Chinese) for every other
// language. The faces draw Latin, Greek and Cyrillic alike and share their metrics, so a change of
// face moves no text.
QString cjkFaceSuffix(const QString& language);

// The installed family whose face writes a language's own name as its readers expect ("Noto Sans
// CJK TC" for Traditional Chinese): that of cjkFaceSuffix for the languages written in CJK
// characters, empty (the font in use) for the others.
QString ownFaceFamily(const QString& language);

namespace translator {
// Qt's locale name of a language of languageTable ("german" -> "de"); empty for English and
// unknown names, which use Qt's own English texts.
QString qtLocaleName(const QString& language);
} // namespace translator

// Installs the translation file of the chosen language (one of the names of languageTable) from the
// compiled-in resources, with Qt's own translation of the same language (its dialogs and standard
// buttons) from Qt's translations folder, and tells the widgets when the language changed. At most
// one program and one Qt translation of this class are installed at any time. Used from the GUI
// thread (start-up and settings dialog).
class Translator : public QObject {
    Q_OBJECT

public:
    // The program's one instance, created on first use; lives until exit.
    static Translator& instance();

    // Installs the language's translation, without a signal (start-up).
    void loadLanguage(const QString& language);
    // Emits sglLanguageAboutToChange, installs the language's translation and then emits sglLanguageChanged, also when
    // the language has no translation file (the widgets then show the bare keys).
    void changeLanguage(const QString& language);
    // Removes and deletes the translation loaded before (installed or not), then loads fileName
    // from ":/language/" and installs it only when it loaded.
    void loadTranslator(const QString& fileName);
    // Replaces Qt's translation by the one of localeName ("de", "pt_BR"; none when empty) from
    // QLibraryInfo::TranslationsPath, installed only when it loaded.
    void loadQtTranslator(const QString& localeName);
    // The path of Qt's installed translation file; empty when none is installed.
    QString qtTranslationFile() const;
    // The language of the last loadLanguage or changeLanguage; empty before the first.
    QString language() const;

signals:
    // Emitted by changeLanguage while the old language is still installed, before sglLanguageChanged.
    void sglLanguageAboutToChange();
    void sglLanguageChanged();

private:
    Translator() = default;
    ~Translator() override;

    mutable std::mutex m_mutex;
    QTranslator* m_translator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    QString m_qtFile;
    QString m_language;
};
