#include "Common/AppPaths.h"
#include "Common/EditionFeatures.h"

#include "AppTestSupport.h"
#include "calorix/testsupport/TreePaths.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using calorix::apptest::readFile;

namespace {

QString notesWriter()
{
    return QString::fromStdString(calorix::testsupport::buildPath("bin/" CALORIX_NOTES_WRITER_NAME));
}

QString notesTemplates()
{
    return QString::fromStdString(calorix::testsupport::sourcePath("app/readme/notes"));
}

// A feature some editions leave out, and the words that name it in the texts a user reads.
struct OptionalFeature {
    const char* name;
    bool (*shows)(int edition);
    QRegularExpression words;
};

QList<OptionalFeature> optionalFeatures()
{
    using namespace editionfeatures;
    const auto words = [](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
    };
    return {
        {"login", &showsLogin, words("\\blog(ged)?[ -]?in\\b|\\bsign(ed)?[ -]in\\b")},
        {"cloud import", &showsCloudImport, words("\\bcloud\\b")},
        {"task ledger", &showsTasks, words("\\bledger\\b|\\binspection tasks?\\b")},
        {"smart analysis", &showsSmartAnalysis, words("\\bsmart\\b|\\bfault analysis\\b")},
        {"stitching", &showsStitching, words("\\bstitch")},
        {"manual", &showsManual, words("\\bmanual\\b")},
        {"video analysis", &showsVideoAnalysis, words("\\blive camera\\b|\\bvideo playback\\b")},
    };
}

// The notes the build writes for edition in each of languages, from the templates in the source
// tree, by language.
QMap<QString, QString> notesOfEdition(int edition, const QStringList& languages)
{
    QTemporaryDir folder;
    QProcess writer;
    writer.start(notesWriter(),
                 QStringList{notesTemplates(), QStringLiteral("9.8.7"), QString::number(edition), folder.path()} +
                     languages);
    if (!writer.waitForFinished(30000) || writer.exitCode() != 0) {
        ADD_FAILURE() << "the notes writer failed: " << writer.readAllStandardError().toStdString();
        return {};
    }
    QMap<QString, QString> notes;
    for (const QString& language : languages)
        notes[language] =
            QString::fromUtf8(readFile(folder.path() + QLatin1Char('/') + language + QStringLiteral(".txt")));
    return notes;
}

// The English notes of edition.
QString notesOfEdition(int edition)
{
    return notesOfEdition(edition, {QStringLiteral("english")}).value(QStringLiteral("english"));
}

// The feature tags of a template in their order ("[video]", "[!manual]", ...), with the count of
// its list items: what decides which parts an edition keeps.
QStringList markedParts(const QString& language)
{
    const QString text =
        QString::fromUtf8(readFile(notesTemplates() + QLatin1Char('/') + language + QStringLiteral(".txt")));
    QStringList parts;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch tag = QRegularExpression(QStringLiteral("^\\[!?[a-z]+\\] ")).match(line);
        const QString rest = tag.hasMatch() ? line.mid(tag.capturedLength()) : line;
        if (tag.hasMatch() || rest.startsWith(QLatin1String("- ")))
            parts << tag.captured().trimmed() +
                         (rest.startsWith(QLatin1String("- ")) ? QStringLiteral("-") : QString());
    }
    return parts;
}

// What the README says, in units that must name their editions themselves: each table row, and each
// sentence (or part of one after ";") of a paragraph, list item or heading.
QStringList readmeUnits(const QString& text)
{
    QStringList blocks;
    bool continues = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const bool starts = line.startsWith(QLatin1String("- ")) || line.startsWith(QLatin1Char('|')) ||
                            line.startsWith(QLatin1Char('#'));
        if (line.trimmed().isEmpty()) {
            continues = false;
        } else if (continues && !starts && !blocks.last().startsWith(QLatin1Char('|'))) {
            blocks.last() += QLatin1Char(' ') + line.trimmed();
        } else {
            blocks << line;
            continues = true;
        }
    }
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.;])\\s+"));
    QStringList units;
    for (const QString& block : qAsConst(blocks))
        units << (block.startsWith(QLatin1Char('|')) ? QStringList{block} : block.split(sentenceEnd));
    return units;
}

// The part of the README under the heading "## Editions", and the rest.
QPair<QString, QString> readmeEditionSection()
{
    const QString readme =
        QString::fromUtf8(readFile(QString::fromStdString(calorix::testsupport::sourcePath("README.md"))));
    const int start = readme.indexOf(QLatin1String("\n## Editions\n"));
    if (start < 0)
        return {QString(), readme};
    const int end = readme.indexOf(QLatin1String("\n## "), start + 1);
    const QString section = readme.mid(start, end < 0 ? -1 : end - start);
    return {section, readme.left(start) + (end < 0 ? QString() : readme.mid(end))};
}

TEST(EditionTextsTest, TheNotesOfAnEditionNameJustWhatItShows)
{
    // The delivered edition, the one that shows everything, the one without video, and one with tasks
    // but without the manual.
    for (const int edition : {15, 3, 8, 5}) {
        const QString notes = notesOfEdition(edition);
        ASSERT_TRUE(notes.startsWith(QLatin1String("Calorix 9.8.7\n"))) << notes.toStdString();
        for (const OptionalFeature& feature : optionalFeatures()) {
            const QRegularExpressionMatch named = feature.words.match(notes);
            EXPECT_EQ(named.hasMatch(), feature.shows(edition))
                << "edition " << edition << ", " << feature.name << ": " << named.captured().toStdString();
        }
    }
}

// Each language's notes are its own text, with the same parts marked as the English ones, so every
// edition keeps and drops the same items in every language.
TEST(EditionTextsTest, EveryLanguageHasItsNotesWithTheSamePartsMarked)
{
    QStringList languages;
    for (const char* language : calorix::apptest::kEveryLanguage)
        languages << QLatin1String(language);
    const QStringList english = markedParts(QStringLiteral("english"));
    ASSERT_GT(english.size(), 15);
    for (const QString& language : languages)
        EXPECT_EQ(markedParts(language), english) << language.toStdString();
    for (const int edition : {15, 3}) {
        const QMap<QString, QString> notes = notesOfEdition(edition, languages);
        const int items = notes.value(QStringLiteral("english")).count(QLatin1String("\n- "));
        for (const QString& language : languages) {
            const std::string where = language.toStdString() + " in edition " + std::to_string(edition);
            EXPECT_TRUE(notes.value(language).startsWith(QLatin1String("Calorix 9.8.7\n"))) << where;
            EXPECT_EQ(notes.value(language).count(QLatin1String("\n- ")), items) << where << ": the same items";
            if (language != QLatin1String("english")) {
                EXPECT_NE(notes.value(language), notes.value(QStringLiteral("english")))
                    << where << ": written in the language";
            }
        }
    }
}

// Help lets the notes flow to its box's width, so a template holds each paragraph and list item on
// one line: a line broken by hand would end early in the box, and inside a word in Chinese.
TEST(EditionTextsTest, TheNotesHoldEachParagraphAndListItemOnOneLine)
{
    for (const char* language : calorix::apptest::kEveryLanguage) {
        const QStringList lines = QString::fromUtf8(readFile(notesTemplates() + QLatin1Char('/') +
                                                             QLatin1String(language) + QStringLiteral(".txt")))
                                      .split(QLatin1Char('\n'));
        ASSERT_GT(lines.size(), 10) << language;
        for (int index = 1; index < lines.size(); ++index) {
            const QString& line = lines.at(index);
            const bool continuesTheLineBefore = !line.trimmed().isEmpty() && !lines.at(index - 1).trimmed().isEmpty() &&
                                                !line.startsWith(QLatin1String("- ")) &&
                                                !line.startsWith(QLatin1Char('['));
            EXPECT_FALSE(continuesTheLineBefore) << language << " line " << index + 1 << ": " << line.toStdString();
        }
    }
}

TEST(EditionTextsTest, TheBuiltNotesAreThoseOfTheConfiguredEdition)
{
    const QString built =
        QString::fromUtf8(readFile(QCoreApplication::applicationDirPath() + QStringLiteral("/readme/english.txt")));
    QString expected = notesOfEdition(CALORIX_CONFIGURED_EDITION);
    expected.replace(QLatin1String("Calorix 9.8.7\n"),
                     QStringLiteral("Calorix ") + getAppFileVersion() + QLatin1Char('\n'));
    EXPECT_EQ(built, expected);
}

// Outside its section on editions the README names what the delivered edition leaves out only where
// it says which editions have it.
TEST(EditionTextsTest, TheReadmePromisesTheDeliveredEditionNothingItHides)
{
    const auto [section, rest] = readmeEditionSection();
    ASSERT_FALSE(section.isEmpty()) << "the README has a section \"## Editions\"";
    for (const QString& unit : readmeUnits(rest)) {
        for (const OptionalFeature& feature : optionalFeatures()) {
            if (feature.shows(15) || !feature.words.match(unit).hasMatch())
                continue;
            EXPECT_TRUE(unit.contains(QLatin1String("edition"), Qt::CaseInsensitive))
                << feature.name << " named without its editions: " << unit.toStdString();
        }
    }
}

TEST(EditionTextsTest, TheReadmeTableOfEditionsFollowsTheRules)
{
    using namespace editionfeatures;
    const QMap<QString, QList<bool (*)(int)>> columns = {
        {QStringLiteral("login and cloud import"), {&showsLogin, &showsCloudImport}},
        {QStringLiteral("task ledger and upload"), {&showsTasks}},
        {QStringLiteral("smart analysis"), {&showsSmartAnalysis}},
        {QStringLiteral("stitching"), {&showsStitching}},
        {QStringLiteral("manual in Help"), {&showsManual}},
        {QStringLiteral("video analysis"), {&showsVideoAnalysis}},
    };
    QStringList header;
    QMap<int, int> rowsOfEdition;
    int rows = 0;
    for (const QString& line : readmeEditionSection().first.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('|')) || line.startsWith(QLatin1String("|---")))
            continue;
        QStringList cells = line.split(QLatin1Char('|'));
        cells = cells.mid(1, cells.size() - 2);
        for (QString& cell : cells)
            cell = cell.trimmed();
        if (header.isEmpty()) {
            header = cells;
            ASSERT_EQ(header.value(0), QStringLiteral("edition"));
            for (int column = 1; column < header.size(); ++column)
                ASSERT_TRUE(columns.contains(header.at(column))) << header.at(column).toStdString();
            ASSERT_EQ(header.size(), columns.size() + 1);
            continue;
        }
        ++rows;
        ASSERT_EQ(cells.size(), header.size()) << line.toStdString();
        QList<int> editions;
        QRegularExpressionMatchIterator numbers = QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(cells.at(0));
        while (numbers.hasNext())
            editions << numbers.next().captured().toInt();
        // "every other number": a few of them stand for the rest.
        if (cells.at(0).contains(QLatin1String("every other")))
            editions << 18 << 40 << -1;
        for (const int edition : qAsConst(editions)) {
            ++rowsOfEdition[edition];
            for (int column = 1; column < header.size(); ++column) {
                for (bool (*shows)(int) : columns.value(header.at(column)))
                    EXPECT_EQ(cells.at(column), shows(edition) ? QStringLiteral("yes") : QStringLiteral("no"))
                        << "edition " << edition << ", " << header.at(column).toStdString();
            }
        }
    }
    EXPECT_GT(rows, 0) << "the table of editions";
    for (int edition = 0; edition <= 17; ++edition)
        EXPECT_EQ(rowsOfEdition.value(edition), 1) << "edition " << edition << " in exactly one row";
}

} // namespace
