/*
 * Sends report files through one shared atomic writer, either written at once with a yes or no
 * answer, or packed as a request to be carried out elsewhere.
 */
#include "ReportDocument/ReportFileWriter.h"

#include "Common/UserFiles/UserFileOperations.h"
#include "calorix/common/AtomicFileWriter.h"

#include <QFile>
#include <QtDebug>

calorix::AtomicFileWriter& ReportFileWriter::writer()
{
    // Created at the first call and kept until the program ends; since a reference is returned,
    // changing it affects later writes.
    static calorix::AtomicFileWriter fileWriter;
    return fileWriter;
}

bool ReportFileWriter::write(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    // The path goes through Qt's file name encoding, because the writer takes a byte string.
    const calorix::AtomicWriteResult result =
        writer().write(QFile::encodeName(path).toStdString(), bytes.constData(), uint64_t(bytes.size()));
    if (result == calorix::AtomicWriteResult::Written)
        return true;
    qWarning() << "fail to write report file:" << path
               << (result == calorix::AtomicWriteResult::CannotCreate ? "(no temporary file)" : "(write failed)");
    return false;
}

userfiles::FileToWrite ReportFileWriter::toWrite(const QString& path, const QByteArray& bytes)
{
    return userfiles::fileToWrite(path, bytes, &writer());
}
