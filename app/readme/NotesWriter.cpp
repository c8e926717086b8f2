// Writes the notes shown under Help: one text per edition and language. Run by the build:
//
//     calorix_notes_writer TEMPLATES VERSION EDITION FOLDER LANGUAGE...
//
// writes FOLDER/LANGUAGE.txt for each LANGUAGE from the template TEMPLATES/LANGUAGE.txt (a missing
// template fails the build). In a template "@PROJECT_VERSION@" becomes VERSION,
// and a line that begins with a feature tag, "[feature] " or "[!feature] ", starts a part kept only
// when the edition shows that feature (or, with "!", only when it does not). The part runs to the
// next blank line, the next list item ("- ") or the next tagged line. The features are those of
// Common/EditionFeatures.h: login, cloud, tasks, smart, stitching, manual, video. An unknown tag
// fails the build rather than ship a promise the edition does not keep.

#include "Common/EditionFeatures.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

std::optional<bool> editionShows(const QString& feature, int edition)
{
    using namespace editionfeatures;
    const struct {
        const char* name;
        bool (*shows)(int);
    } features[] = {
        {"login", &showsLogin},         {"cloud", &showsCloudImport},   {"tasks", &showsTasks},
        {"smart", &showsSmartAnalysis}, {"stitching", &showsStitching}, {"manual", &showsManual},
        {"video", &showsVideoAnalysis},
    };
    for (const auto& entry : features) {
        if (feature == QLatin1String(entry.name))
            return entry.shows(edition);
    }
    return std::nullopt;
}

bool endsPart(const QString& line)
{
    return line.trimmed().isEmpty() || line.startsWith(QLatin1String("- ")) || line.startsWith(QLatin1Char('['));
}

// The notes of edition from the template; an error text when a tag is unknown.
bool composeNotes(const QString& source, int edition, QString* notes, QString* error)
{
    static const QRegularExpression tag(QStringLiteral("^\\[(!?)([a-z]+)\\] "));
    const QStringList lines = source.split(QLatin1Char('\n'));
    QStringList kept;
    bool keeping = true;
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines.at(index);
        const QRegularExpressionMatch match = tag.match(line);
        if (match.hasMatch()) {
            const std::optional<bool> shows = editionShows(match.captured(2), edition);
            if (!shows) {
                *error = QStringLiteral("line %1: unknown feature tag %2").arg(index + 1).arg(match.captured(0));
                return false;
            }
            keeping = *shows != (match.captured(1) == QLatin1String("!"));
            line.remove(0, match.capturedLength());
        } else if (line.startsWith(QLatin1Char('['))) {
            *error = QStringLiteral("line %1: a tag needs the form [feature] or [!feature] and a space").arg(index + 1);
            return false;
        } else if (endsPart(line)) {
            keeping = true;
        }
        if (keeping)
            kept << line;
    }
    *notes = kept.join(QLatin1Char('\n'));
    // A part left out at the end leaves its blank line behind.
    while (notes->endsWith(QLatin1String("\n\n")))
        notes->chop(1);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool isNumber = false;
    const int edition = arguments.size() > 3 ? arguments.at(3).toInt(&isNumber) : 0;
    if (arguments.size() < 6 || !isNumber) {
        std::fprintf(stderr, "usage: calorix_notes_writer TEMPLATES VERSION EDITION FOLDER LANGUAGE...\n");
        return 2;
    }
    for (int index = 5; index < arguments.size(); ++index) {
        const QString templatePath = arguments.at(1) + QLatin1Char('/') + arguments.at(index) + QStringLiteral(".txt");
        QFile source(templatePath);
        if (!source.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(templatePath));
            return 1;
        }
        QString text = QString::fromUtf8(source.readAll());
        text.replace(QLatin1String("@PROJECT_VERSION@"), arguments.at(2));
        QString notes;
        QString error;
        if (!composeNotes(text, edition, &notes, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(templatePath), qPrintable(error));
            return 1;
        }
        const QString path = arguments.at(4) + QLatin1Char('/') + arguments.at(index) + QStringLiteral(".txt");
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(notes.toUtf8()) < 0 || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
