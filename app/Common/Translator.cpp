#include "Common/Translator.h"

#include "Common/AppResources.h"

#include <QCoreApplication>
#include <QTranslator>

Translator& Translator::instance()
{
    static Translator translator;
    return translator;
}

Translator::~Translator()
{
    delete m_translator; // QTranslator removes itself from a running application
}

void Translator::loadLanguage(const QString& language)
{
    loadTranslator(language + QStringLiteral(".qm"));
}

void Translator::changeLanguage(const QString& language)
{
    loadTranslator(language + QStringLiteral(".qm"));
    emit sglLanguageChanged();
}

void Translator::loadTranslator(const QString& fileName)
{
    initAppResources();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    m_translator = new QTranslator;
    if (m_translator->load(fileName, QStringLiteral(":/language/")))
        QCoreApplication::installTranslator(m_translator);
}
