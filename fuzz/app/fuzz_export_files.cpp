// Feeds arbitrary object names and cell texts to the analysis export's naming and CSV helpers.
// A file name made from a name must stay directly inside the export folder, and a text cell must
// read back, through an RFC 4180 reader, as the text itself (with the apostrophe that keeps a
// spreadsheet from reading a formula).
//
// Input: the object name, a zero byte, then the cell text (both UTF-8); the first byte also gives
// the object's id.

#include "UI/Common/AnalyseExportFiles.h"

#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace fuzzexportfiles {

// The fields of one CSV record (the whole input, without its line end); nothing when it is not
// well formed.
bool readRecord(const QByteArray& line, QList<QByteArray>* fields)
{
    int at = 0;
    const int size = line.size();
    for (;;) {
        QByteArray field;
        if (at < size && line.at(at) == '"') {
            ++at;
            for (;;) {
                if (at >= size)
                    return false;
                if (line.at(at) == '"') {
                    if (at + 1 < size && line.at(at + 1) == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += line.at(at++);
            }
        } else {
            while (at < size && line.at(at) != ',') {
                const char c = line.at(at);
                if (c == '"' || c == '\n' || c == '\r')
                    return false;
                field += c;
                ++at;
            }
        }
        fields->append(field);
        if (at == size)
            return true;
        if (line.at(at) != ',')
            return false;
        ++at;
    }
}

QString expectedCell(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    return !text.isEmpty() && formulaStarts.contains(text.at(0)) ? QLatin1Char('\'') + text : text;
}

} // namespace fuzzexportfiles

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const calorix::testsupport::TempDir folderDir;
    static const QString folder = QDir::cleanPath(QString::fromStdString(folderDir.path()));

    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const int split = input.indexOf('\0');
    const QString name = QString::fromUtf8(split < 0 ? input : input.left(split));
    const QString text = split < 0 ? QString() : QString::fromUtf8(input.mid(split + 1));
    const qint64 id = size > 0 ? data[0] : 0;

    const QString safe = analyseexport::safeObjectName(name, id);
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String("..") ||
        safe.contains(QLatin1Char('/')) || safe.contains(QLatin1Char('\\')))
        std::abort();
    // Every name the export's free-name step may try lies directly in the folder.
    for (const QString& base : {safe + QStringLiteral("_20240101000000"), name}) {
        for (const int number : {1, 2}) {
            const QString path = analyseexport::numberedPath(folder, base, QStringLiteral(".csv"), number);
            if (!path.isEmpty() && QFileInfo(path).absolutePath() != folder)
                std::abort();
        }
    }

    QList<QByteArray> fields;
    const QByteArray line = analyseexport::textCell(name) + ',' + analyseexport::textCell(text);
    if (!fuzzexportfiles::readRecord(line, &fields) || fields.size() != 2)
        std::abort();
    if (QString::fromUtf8(fields.at(0)) != fuzzexportfiles::expectedCell(name) ||
        QString::fromUtf8(fields.at(1)) != fuzzexportfiles::expectedCell(text))
        std::abort();
    return 0;
}
