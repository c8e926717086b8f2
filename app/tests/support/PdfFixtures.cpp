/*
 * Makes PDFs for tests in three ways: drawn page by page through QPdfWriter, put together as raw
 * bytes for page trees that hold nothing to draw, and locked by running the qpdf program on an
 * existing file. The drawn path works in points throughout, so a page size serves directly as
 * painter coordinates. The raw path returns the bytes and leaves writing them to the caller.
 * Failures come back as false or as a message, never as a test failure.
 */
#include "PdfFixtures.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

namespace calorix::apptest {

namespace {

QPageLayout pageLayoutOf(const QSizeF& sizeInPoints)
{
    // Without margins the painter's origin is the page's corner and the bar reaches the page's
    // edges.
    return QPageLayout(QPageSize(sizeInPoints, QPageSize::Point), QPageLayout::Portrait, QMarginsF());
}

// A PDF file from its objects ("<< ... >>" bodies, numbered from 1; object 1 is the catalogue), with
// the cross-reference table at the byte offsets they land on.
QByteArray assemblePdf(const QList<QByteArray>& objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int index = 0; index < objects.size(); ++index) {
        // Taken before the object is appended, so it points at the object's number: the header
        // line is 9 bytes long, so object 1 starts at 9.
        offsets.append(pdf.size());
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects.at(index) + "\nendobj\n";
    }
    const int tableOffset = pdf.size();
    // Entry 0 is the head of the free list, hence one entry more than there are objects. Readers
    // seek by entry, so each must be exactly 20 bytes: offset 9 becomes "0000000009 00000 n", a
    // space and a newline.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(tableOffset) + "\n%%EOF\n";
    return pdf;
}

} // namespace

bool writeTestPdf(const QString& path, const QList<QSizeF>& pageSizesInPoints)
{
    if (pageSizesInPoints.isEmpty())
        return false;
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point.
    writer.setResolution(72);
    writer.setPageLayout(pageLayoutOf(pageSizesInPoints.first()));
    // Declared after the writer, so that an early return ends the painting while the writer still
    // exists.
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int index = 0; index < pageSizesInPoints.size(); ++index) {
        if (index > 0) {
            // A layout applies to pages started after it: the first is set before the painter
            // begins, each later one before newPage().
            writer.setPageLayout(pageLayoutOf(pageSizesInPoints.at(index)));
            if (!writer.newPage())
                return false;
        }
        const QSizeF size = pageSizesInPoints.at(index);
        painter.fillRect(QRectF(size.width() / 2, 0, size.width() / 2, size.height()), Qt::black);
        QFont font = painter.font();
        font.setPointSize(48);
        painter.setFont(font);
        painter.setPen(Qt::darkBlue);
        painter.drawText(QRectF(0, 0, size.width() / 2, size.height()), Qt::AlignCenter, QString::number(index + 1));
    }
    return painter.end();
}

bool writeA4TestPdf(const QString& path, int pageCount)
{
    QList<QSizeF> sizes;
    for (int index = 0; index < pageCount; ++index)
        sizes.append(QSizeF(595, 842));
    // A pageCount of 0 or less gives an empty list, which is refused with false.
    return writeTestPdf(path, sizes);
}

QByteArray zeroPagePdf()
{
    return assemblePdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"});
}

QByteArray zeroWidthPagePdf()
{
    return assemblePdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 0 842] >>"});
}

QString writeLockedPdf(const QString& source, const QString& target)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
               {QStringLiteral("--encrypt"), QStringLiteral("user-secret"), QStringLiteral("owner-secret"),
                QStringLiteral("256"), QStringLiteral("--"), source, target});
    // False both when qpdf could not be started and when it takes longer than 30 seconds;
    // errorString() tells which.
    if (!qpdf.waitForFinished(30000))
        return QStringLiteral("qpdf did not run: ") + qpdf.errorString();
    if (qpdf.exitStatus() != QProcess::NormalExit || qpdf.exitCode() != 0)
        return QStringLiteral("qpdf failed: ") + QString::fromLocal8Bit(qpdf.readAllStandardError());
    return QString();
}

} // namespace calorix::apptest
