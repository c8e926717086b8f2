// Every text the main window and the settings dialog show in a language written in CJK characters is
// drawn in that language's face of the CJK family, read from the glyphs the text lays out into: a
// widget whose style rule gives only a size once took the platform's fallback face, the Japanese one
// on a machine whose locale is not Chinese, for Chinese too.
#include "Startup/FontsAndStyle.h"
#include "Startup/StartupSteps.h"

#include "Common/Translator.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "UI/MainWindow/MainWindow.h"

#include "AppTestSupport.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using calorix::testsupport::DialogAnswerer;

namespace {

// The family a face gives itself in its name table (the typographic family, else the family), so the
// face that really draws a run is named, whatever family the font asked for.
QString faceFamily(const QRawFont& face)
{
    const QByteArray table = face.fontTable("name");
    const auto* bytes = reinterpret_cast<const uchar*>(table.constData());
    if (table.size() < 6)
        return QString();
    const int count = qFromBigEndian<quint16>(bytes + 2);
    const int storage = qFromBigEndian<quint16>(bytes + 4);
    QString family;
    QString typographicFamily;
    for (int record = 0; record < count && 6 + record * 12 + 12 <= table.size(); ++record) {
        const uchar* entry = bytes + 6 + record * 12;
        const int platform = qFromBigEndian<quint16>(entry);
        const int encoding = qFromBigEndian<quint16>(entry + 2);
        const int language = qFromBigEndian<quint16>(entry + 4);
        const int nameId = qFromBigEndian<quint16>(entry + 6);
        const int length = qFromBigEndian<quint16>(entry + 8);
        const int offset = storage + qFromBigEndian<quint16>(entry + 10);
        // Windows, Unicode, US English: UTF-16 big-endian.
        if (platform != 3 || encoding != 1 || language != 0x409 || offset + length > table.size())
            continue;
        QString name;
        for (int at = 0; at + 1 < length; at += 2)
            name += QChar(qFromBigEndian<quint16>(bytes + offset + at));
        if (nameId == 1)
            family = name;
        else if (nameId == 16)
            typographicFamily = name;
    }
    return typographicFamily.isEmpty() ? family : typographicFamily;
}

// The faces that draw text in font, in the order of its runs.
QStringList facesDrawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString face = faceFamily(run.rawFont());
        if (!faces.contains(face))
            faces << face;
    }
    return faces;
}

QString shownText(const QString& text)
{
    return Qt::mightBeRichText(text) ? [&text] {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }()
                                     : text;
}

// Every text a shown widget under root draws, with the font it draws it in, named by its widget.
struct ShownText {
    QString where;
    QString text;
    QFont font;
};

void addText(QList<ShownText>& texts, const QWidget* widget, const QString& text, const QFont& font)
{
    const QString shown = shownText(text).simplified();
    if (!shown.isEmpty())
        texts.append({QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName(),
                      shown, font});
}

void addItemTexts(QList<ShownText>& texts, const QAbstractItemView* view, const QModelIndex& parent)
{
    const QAbstractItemModel* model = view->model();
    for (int row = 0; model && row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            if (!view->visualRect(index).intersects(view->viewport()->rect()))
                continue;
            const QVariant font = index.data(Qt::FontRole);
            addText(texts, view, index.data(Qt::DisplayRole).toString(),
                    font.isValid() ? font.value<QFont>() : view->font());
            addItemTexts(texts, view, index);
        }
    }
}

QList<ShownText> shownTexts(QWidget* root)
{
    QList<ShownText> texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : qAsConst(widgets)) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            addText(texts, label, label->text(), label->font());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            addText(texts, button, button->text(), button->font());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            addText(texts, edit, edit->text().isEmpty() ? edit->placeholderText() : edit->text(), edit->font());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            addText(texts, combo, combo->currentText(), combo->font());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                addText(texts, tabs, tabs->tabText(tab), tabs->font());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            addText(texts, box, box->title(), box->font());
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            for (int section = 0; header->model() && section < header->count(); ++section)
                addText(texts, header, header->model()->headerData(section, header->orientation()).toString(),
                        header->font());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            addItemTexts(texts, view, view->rootIndex());
        } else if (auto* document = qobject_cast<QTextEdit*>(widget)) {
            addText(texts, document, document->toPlainText().left(200), document->document()->defaultFont());
        }
    }
    return texts;
}

// The texts under root drawn in any face but the language's (the UI's sans serif, or the serif of the
// texts a report shows), with the faces they are drawn in; and how many texts were read.
QStringList textsInOtherFaces(QWidget* root, const QStringList& languageFaces, int* textCount)
{
    QStringList wrong;
    const QList<ShownText> texts = shownTexts(root);
    *textCount += texts.size();
    for (const ShownText& shown : texts) {
        const QStringList faces = facesDrawing(shown.text, shown.font);
        if (!std::all_of(faces.begin(), faces.end(), [&](const QString& face) { return languageFaces.contains(face); }))
            wrong << shown.where + QStringLiteral(" \"") + shown.text + QStringLiteral("\": ") +
                         faces.join(QStringLiteral(", "));
    }
    return wrong;
}

MainWindow* shownMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<MainWindow*>(window); main && main->isVisible())
            return main;
    }
    return nullptr;
}

// Each page of the settings dialog, and each of the hotkey page's tables, shown in turn.
void walkSettings(QWidget* dialog, const std::function<void(const QString&)>& look)
{
    for (const char* page : {"btnCustomSetting", "btnReportSetting", "btnHotkeySetting"}) {
        auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(page));
        if (!button) {
            ADD_FAILURE() << "no page button " << page;
            continue;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        // Widgets a page builds when first shown show themselves by a queued call.
        QCoreApplication::processEvents();
        look(QLatin1String(page));
    }
    auto* modules = dialog->findChild<QComboBox*>(QStringLiteral("cbModuleNameHkey"));
    ASSERT_NE(modules, nullptr);
    for (int module = 0; module < modules->count(); ++module) {
        modules->setCurrentIndex(module);
        QCoreApplication::processEvents();
        look(QStringLiteral("hotkey table ") + modules->currentText());
    }
}

// Every text of the shown main window and of the settings dialog drawn in any face but the
// language's: each page of the window, then each page and hotkey table of the dialog, shown in turn.
QStringList textsNotInTheFaceOf(const QString& language)
{
    const QStringList faces = {QStringLiteral("Noto Sans CJK ") + cjkFaceSuffix(language),
                               QStringLiteral("Noto Serif CJK ") + cjkFaceSuffix(language)};
    QStringList wrong;
    int textCount = 0;
    MainWindow* window = shownMainWindow();
    if (!window)
        return {QStringLiteral("no main window shown")};
    for (const char* page :
         {"btnImageAnalyse", "btnVideoAnalyse", "btnReportEdit", "btnImageAlgorithm", "btnFileManager"}) {
        auto* button = window->findChild<QAbstractButton*>(QLatin1String(page));
        if (!button || !button->isVisible())
            continue; // not in this edition
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        for (const QString& text : textsInOtherFaces(window, faces, &textCount))
            wrong << QLatin1String(page) + QStringLiteral(": ") + text;
    }
    DialogAnswerer answerer;
    answerer.act([&](QDialog* dialog) {
        walkSettings(dialog, [&](const QString& page) {
            for (const QString& text : textsInOtherFaces(dialog, faces, &textCount))
                wrong << page + QStringLiteral(": ") + text;
        });
        dialog->reject();
    });
    auto* settings = window->findChild<QAbstractButton*>(QStringLiteral("btnSettings"));
    if (!settings)
        return {QStringLiteral("no settings button")};
    QTest::mouseClick(settings, Qt::LeftButton);
    if (answerer.seen().isEmpty())
        wrong << QStringLiteral("the settings dialog did not open");
    // The walk reads the texts it means to: the window's pages and the dialog's hold about 500.
    if (textCount < 400)
        wrong << QStringLiteral("only %1 texts read").arg(textCount);
    return wrong;
}

// The program's own start-up in a language, with a check of the shown window in place of the event
// loop.
class LanguageSteps : public StartupSteps {
public:
    LanguageSteps(QString language, std::function<void()> check)
        : m_language(std::move(language)), m_check(std::move(check))
    {
    }
    QString configuredLanguage() override { return m_language; }
    int runEventLoop() override
    {
        if (MainWindow* window = shownMainWindow()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        m_check();
        return 0;
    }

private:
    QString m_language;
    std::function<void()> m_check;
};

void startIn(const QString& language, const std::function<void()>& check)
{
    LanguageSteps steps(language, check);
    EXPECT_EQ(runStartup(steps, nullptr), 0);
    userfileroom::cancelProgramEndForTesting();
    qApp->setStyleSheet(QString());
    Translator::instance().loadLanguage(QStringLiteral("none"));
}

const char* const kCjkLanguages[] = {"schinese", "tchinese", "japanese", "korean"};

QString failures(const QStringList& wrong)
{
    return QString::number(wrong.size()) + QStringLiteral(" texts in another face:\n") + wrong.join(QLatin1Char('\n'));
}

// The font the program gets on X11 without a desktop's settings is the platform's while a test runs.
class LanguageFacesTest : public testing::Test {
protected:
    LanguageFacesTest() { QApplication::setFont(m_platformFont); }
    ~LanguageFacesTest() override { QApplication::setFont(m_savedFont); }

    const QFont m_savedFont = QApplication::font();
    const QFont m_platformFont{QStringLiteral("Sans Serif"), 9};
};

TEST_F(LanguageFacesTest, AProgramStartedInALanguageDrawsEveryTextInItsFace)
{
    for (const char* language : kCjkLanguages) {
        SCOPED_TRACE(language);
        startIn(QLatin1String(language), [language] {
            const QStringList wrong = textsNotInTheFaceOf(QLatin1String(language));
            EXPECT_TRUE(wrong.isEmpty()) << failures(wrong).toStdString();
        });
    }
}

// Switched at run time, from a language written in letters and between the CJK ones; back in the
// first, the window has the platform's font again.
TEST_F(LanguageFacesTest, TheFacesFollowAChangeOfLanguage)
{
    startIn(QStringLiteral("english"), [this] {
        for (const char* language : kCjkLanguages) {
            SCOPED_TRACE(language);
            Translator::instance().changeLanguage(QLatin1String(language));
            const QStringList wrong = textsNotInTheFaceOf(QLatin1String(language));
            EXPECT_TRUE(wrong.isEmpty()) << failures(wrong).toStdString();
        }
        Translator::instance().changeLanguage(QStringLiteral("english"));
        EXPECT_EQ(QApplication::font(), m_platformFont);
        MainWindow* window = shownMainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(QFontInfo(window->font()).family(), QFontInfo(m_platformFont).family());
    });
}

} // namespace
