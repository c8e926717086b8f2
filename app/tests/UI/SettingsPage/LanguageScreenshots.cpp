// Takes screenshots of the whole program in one language and one edition, for a person to look for
// clipped and overlapping words: the program starts as a user starts it (its real start-up, in a
// fresh data home whose configuration file names the language), a folder of pictures is imported,
// and every page is shown: the file manager, the image page with a picture open, the video page,
// the report editor with its page panel and each element's panel, the image algorithm page with
// each of its tools, the task page where the edition has one, the help page and the three tabs of
// the settings dialog. Each is saved as <edition>_<language>_<page>.png in the folder, and every
// visible text that does not show whole (elided, or cut by its box) is listed with its page in
// <edition>_<language>_cut.txt. Run by hand
// under a display the size of the window (tools/language_screenshots.py runs it for every edition
// and language):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/calorix_app_language_screenshots <folder> <edition> <language>

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Startup/StartupSteps.h"
#include "UI/Common/ElidingPushButton.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ReportEdit/ReportEditPage.h"

#include "AnalyseScenes.h"
#include "ReportPanelScreenshots.h"
#include "ScreenshotSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>

using calorix::testsupport::DialogAnswerer;

namespace {

QDir g_folder;
QString g_prefix;
bool g_ok = true;

void say(const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(g_prefix), qPrintable(line));
}

// The width the style leaves a push button's or list's text, inside border, padding and arrow.
int textRoom(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.subControls = QStyle::SC_All;
        return combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    }
    QStyleOptionButton option;
    option.initFrom(widget);
    return widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget).width();
}

// Notes every visible text of the page that does not show whole, elided with an ellipsis or cut by
// its box, in <edition>_<language>_cut.txt beside the pictures: where a person looks first.
void noteCutTexts(const QString& page)
{
    QFile file(g_folder.filePath(g_prefix + QStringLiteral("cut.txt")));
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    const auto note = [&](QWidget* widget, const char* what, const QString& text) {
        out << page << '\t' << what << '\t' << widget->metaObject()->className() << ' ' << widget->objectName()
            << "\t\"" << text << "\"\n";
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->width() <= 1)
                continue;
            QString text;
            int room = 0;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
                if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || Qt::mightBeRichText(text))
                    continue;
                if (label->wordWrap()) {
                    if (label->heightForWidth(label->width()) > label->height() + 1)
                        note(widget, "cut at the bottom", text);
                    continue;
                }
                room = label->contentsRect().width();
            } else if (auto* eliding = qobject_cast<ElidingPushButton*>(widget)) {
                text = eliding->text();
                if (eliding->isElided())
                    note(widget, "elided", text);
                continue;
            } else if (qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
                auto* button = qobject_cast<QPushButton*>(widget);
                text = button ? button->text() : qobject_cast<QComboBox*>(widget)->currentText();
                room = textRoom(widget);
            } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
                // Its size hint asks for more than the text and arrow take.
                text = tool->text();
                room = tool->width() - (tool->menu() || tool->popupMode() != QToolButton::DelayedPopup
                                            ? tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool)
                                            : 0);
            } else if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
                text = box->text();
                if (!text.isEmpty() && box->sizeHint().width() > box->width() + 1)
                    note(widget, "cut", text);
                room = -1;
            } else {
                continue;
            }
            if (text.isEmpty())
                continue;
            const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
            if (firstLine.endsWith(QChar(0x2026)) || firstLine.endsWith(QLatin1String("...")))
                note(widget, "elided", text);
            else if (room >= 0 && widget->fontMetrics().horizontalAdvance(firstLine) > room + 1)
                note(widget, "cut", text);
        }
    }
}

void shoot(const QRect& area, const QString& page)
{
    QTest::qWait(400);
    g_ok &= saveScreen(area, g_folder.filePath(g_prefix + page + QStringLiteral(".png")));
    noteCutTexts(page);
}

// Clicks a visible button of that object name under root; false when there is none.
bool click(QWidget* root, const char* objectName)
{
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>(QLatin1String(objectName));
    for (QAbstractButton* button : buttons) {
        if (button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::qWait(300);
            return true;
        }
    }
    say(QStringLiteral("no visible button %1").arg(QLatin1String(objectName)));
    return false;
}

// The pictures the pages show: a radiometric JPEG and two grid pictures of the same scene.
struct Pictures {
    calorix::testsupport::TempDir dir;
    QString folder;
    QString radiometric;

    Pictures()
    {
        folder = QString::fromStdString(dir.filePath("site"));
        QDir().mkpath(folder);
        radiometric = analysescenes::writeRadiometricScene(dir, "site/IRI_20240301_101700.jpg");
        analysescenes::writeGridScene(dir, "site/IRI_20240301_101500.jpg", 0);
        analysescenes::writeGridScene(dir, "site/IRI_20240301_101600.jpg", 3);
    }
};

void shootSettings(QWidget& window)
{
    DialogAnswerer answerer;
    answerer.act([&window](QDialog* dialog) {
        const struct {
            const char* button;
            const char* page;
        } tabs[] = {{"btnCustomSetting", "settings_general"},
                    {"btnReportSetting", "settings_report"},
                    {"btnHotkeySetting", "settings_hotkeys"}};
        for (const auto& tab : tabs) {
            click(dialog, tab.button);
            shoot(window.geometry().united(dialog->frameGeometry()), QLatin1String(tab.page));
        }
        dialog->reject();
    });
    click(&window, "btnSettings");
    if (answerer.seen().isEmpty())
        say(QStringLiteral("the settings dialog did not open"));
}

void shootHelp(QWidget& window)
{
    DialogAnswerer answerer;
    answerer.act([&window](QDialog* dialog) {
        shoot(window.geometry().united(dialog->frameGeometry()), QStringLiteral("help"));
        // The version and system facts (the program's folder among them) on their own tab.
        if (auto* update = dialog->findChild<QAbstractButton*>(QStringLiteral("hp_btnVersionUpdate"));
            update && update->isVisible()) {
            QTest::mouseClick(update, Qt::LeftButton);
            shoot(window.geometry().united(dialog->frameGeometry()), QStringLiteral("help_update"));
        }
        dialog->reject();
    });
    click(&window, "btnHelp");
}

void shootFiles(QWidget& window, const Pictures& pictures)
{
    shoot(window.geometry(), QStringLiteral("files_start"));
    {
        FileDialogAnswers answers;
        answers.answer(pictures.folder);
        if (!click(&window, "btn_import"))
            click(&window, "btnInputDir");
    }
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("FolderTreeWidget"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("FileListWidget"));
    if (tree && tree->topLevelItemCount() > 0) {
        tree->setCurrentItem(tree->topLevelItem(0));
        const QRect row = tree->visualItemRect(tree->topLevelItem(0));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    }
    if (!list || !QTest::qWaitFor([list] { return list->count() >= 3; }, 20000)) {
        say(QStringLiteral("the imported pictures did not show"));
        return;
    }
    // The radiometric picture (the last by name) selected: the attribute panel shows it.
    const int row = list->count() - 1;
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::qWait(1000);
    shoot(window.geometry(), QStringLiteral("files"));
    // Opened on the image page by a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::qWait(1500);
    shoot(window.geometry(), QStringLiteral("image"));
    // The attribute panel scrolls: its whole content, as far down as it goes.
    for (auto* area : window.findChildren<QScrollArea*>(QStringLiteral("attributeArea"))) {
        if (area->isVisible() && area->widget())
            g_ok &= area->widget()->grab().save(g_folder.filePath(g_prefix + QStringLiteral("image_attributes.png")));
    }
}

void shootReport(QWidget& window, const Pictures& pictures)
{
    click(&window, "btnReportEdit");
    QTest::qWait(800);
    shoot(window.geometry(), QStringLiteral("report"));
    auto* page = window.findChild<ReportEditPage*>();
    if (!page)
        return;
    // The element panels, each with its element selected: shot into a scratch folder, renamed.
    const calorix::testsupport::TempDir scratch;
    const QDir scratchFolder(QString::fromStdString(scratch.path()));
    g_ok &= shootAttributePanels(window, *page, scratchFolder, pictures.radiometric);
    for (const char* kind : {"table", "text", "picture", "chart"}) {
        const QString shot =
            scratchFolder.filePath(QStringLiteral("report_panel_%1_window.png").arg(QLatin1String(kind)));
        const QString target = g_folder.filePath(g_prefix + QStringLiteral("report_%1.png").arg(QLatin1String(kind)));
        QFile::remove(target);
        g_ok &= QFile::rename(shot, target) || QFile::copy(shot, target);
    }
}

void shootAlgorithms(QWidget& window)
{
    click(&window, "btnImageAlgorithm");
    QTest::qWait(600);
    shoot(window.geometry(), QStringLiteral("algorithm"));
    const struct {
        const char* button;
        const char* page;
    } tools[] = {{"btnImageSplicing", "algorithm_stitching"},
                 {"btnSuperRebuild", "algorithm_superresolution"},
                 {"btnTrendAnalyse", "algorithm_trend"}};
    for (const auto& tool : tools) {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(tool.button));
        if (!button || !button->isVisible())
            continue; // not shown in this edition
        QTest::mouseClick(button, Qt::LeftButton);
        shoot(window.geometry(), QLatin1String(tool.page));
    }
}

void shootEverything(QWidget& window, const Pictures& pictures)
{
    window.move(0, 0);
    window.resize(1280, 720);
    if (!QTest::qWaitForWindowExposed(&window))
        say(QStringLiteral("window not exposed in time"));
    window.activateWindow();
    QTest::qWait(1000);
    shootFiles(window, pictures);
    click(&window, "btnVideoAnalyse");
    shoot(window.geometry(), QStringLiteral("video"));
    shootReport(window, pictures);
    shootAlgorithms(window);
    if (auto* tasks = window.findChild<QAbstractButton*>(QStringLiteral("btnTaskAccount"));
        tasks && tasks->isVisible()) {
        QTest::mouseClick(tasks, Qt::LeftButton);
        shoot(window.geometry(), QStringLiteral("tasks"));
    }
    click(&window, "btnImageAnalyse");
    shoot(window.geometry(), QStringLiteral("image_again"));
    shootHelp(window);
    shootSettings(window);
}

// The program's own start-up, as the edition and language asked, with the walk in place of the
// event loop.
class ScreenshotSteps : public StartupSteps {
public:
    ScreenshotSteps(int edition, QString language, const Pictures& pictures)
        : m_edition(edition), m_language(std::move(language)), m_pictures(pictures)
    {
    }

    // Messages stay on standard error.
    void installMessageLogger() override {}
    void installExceptionFilter() override {}
    void loadVersionType() override
    {
        StartupSteps::loadVersionType();
        ConfigInfo::setVersionTypeForTesting(m_edition);
        ConfigInfo::instance().setLanguage(m_language);
        ConfigInfo::instance().setGeometry(QSize(1280, 720));
    }
    std::unique_ptr<QWidget> createMainWindow() override
    {
        std::unique_ptr<QWidget> window = StartupSteps::createMainWindow();
        m_window = window.get();
        return window;
    }
    int runEventLoop() override
    {
        shootEverything(*m_window, m_pictures);
        m_window->hide();
        return g_ok ? 0 : 1;
    }

private:
    int m_edition;
    QString m_language;
    const Pictures& m_pictures;
    QWidget* m_window = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    const calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    QApplication application(argc, argv);
    const QStringList languages = languageTable().values();
    if (argc < 4 || !languages.contains(QString::fromLatin1(argv[3]))) {
        std::fprintf(stderr, "usage: %s <folder> <edition> <language>\nlanguages: %s\n", argv[0],
                     qPrintable(languages.join(QLatin1Char(' '))));
        return 2;
    }
    g_folder = QDir(QString::fromLocal8Bit(argv[1]));
    g_folder.mkpath(QStringLiteral("."));
    const int edition = QString::fromLatin1(argv[2]).toInt();
    const QString language = QString::fromLatin1(argv[3]);
    g_prefix = QStringLiteral("%1_%2_").arg(edition).arg(language);
    QFile::remove(g_folder.filePath(g_prefix + QStringLiteral("cut.txt")));
    const Pictures pictures;
    ScreenshotSteps steps(edition, language, pictures);
    const int result = runStartup(steps, nullptr);
    say(g_ok ? QStringLiteral("done") : QStringLiteral("done with failures"));
    return result;
}
