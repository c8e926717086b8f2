#pragma once

#include <QObject>
#include <QString>

#include <mutex>

class QTranslator;

// Installs the translation file of the chosen language (one of the names of languageTable) from the
// compiled-in resources and tells the widgets when the language changed. At most one translation
// of this class is installed at any time. Used from the GUI thread (start-up and settings dialog).
class Translator : public QObject {
    Q_OBJECT

public:
    // The program's one instance, created on first use; lives until exit.
    static Translator& instance();

    // Installs the language's translation, without a signal (start-up).
    void loadLanguage(const QString& language);
    // Installs the language's translation and then emits sglLanguageChanged, also when the language
    // has no translation file (the widgets then show the bare keys).
    void changeLanguage(const QString& language);
    // Removes and deletes the translation loaded before (installed or not), then loads fileName
    // from ":/language/" and installs it only when it loaded.
    void loadTranslator(const QString& fileName);

signals:
    void sglLanguageChanged();

private:
    Translator() = default;
    ~Translator() override;

    std::mutex m_mutex;
    QTranslator* m_translator = nullptr;
};
