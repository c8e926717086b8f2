// The grid kind (a picture, the grid block with its JSON document and a trailer, GridPictureFile.h):
// its readers. The writers are in GridPictureKindWriter.cpp.
#include "Common/PictureModel/GridPictureKind.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureFiles/GridPictureFile.h"
#include "Common/PictureFiles/GridPictureJson.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/UnitFormat.h"

#include <QJsonDocument>
#include <QtDebug>

#include <exception>

namespace gridreader {

// The block's values both readers take; the emissivity type is left to the caller.
void applyBlock(const GridBlock& block, IMAGE_PARAMETERS* parameters)
{
    IMAGE_MEASURE_PARAM& measure = parameters->measure;
    measure.distanceDecimetres = truncateToInt(double(block.distanceMetres) * 10.0);
    // Multiplied in single precision: 23.4 gives 234 only so. The emissivity is rounded half away
    // from zero: writers store float(e / 100), which lies just below most hundredths (0.53 gives
    // 52.99999 here).
    measure.emissivityPercent = truncateToInt(roundToInteger(block.emissivity * 100.0f));
    measure.ambientTenths = truncateToInt(block.ambientTemperature * 10.0f);
    measure.humidityPercent = block.humidityPercent;
    measure.reflectedTenths = truncateToInt(block.reflectedTemperature * 10.0f);

    IMAGE_BASE_PARAM& base = parameters->base;
    base.lensAngle = block.lensAngle;
    // A grid file keeps no range.
    base.rangeMaximum = kUnsetRangeMaximum;
    base.rangeMinimum = kUnsetRangeMinimum;
    base.setCaptureTime(parseGridCaptureTime(block.captureTime));
    base.width = block.width;
    base.height = block.height;
    base.manufacturer = gridFieldText(block.manufacturer);
    base.deviceTypeName = gridFieldText(block.deviceTypeName);
    base.serialNumber = gridFieldText(block.serialNumber);
    base.longitude = block.longitude;
    base.latitude = block.latitude;
    base.altitude = block.altitude;
    base.gpsPresent = block.longitude != 0.0 || block.latitude != 0.0;
}

// The block's JSON document; not an object when it does not parse (which is no error).
QJsonDocument parseDocument(const GridBlock& block)
{
    return QJsonDocument::fromJson(block.json);
}

} // namespace gridreader

bool GridPictureKind::readGridFile(const QString& path, QByteArray* file, GridBlock* block)
{
    if (!readWholePictureFile(path, file) || file->size() < kGridTrailerSize)
        return refuseRead(QStringLiteral("the file cannot be read or is shorter than the grid trailer"));
    if (!parseGridBlock(*file, block))
        return refuseRead(QStringLiteral("the grid block is damaged or has no picture size"));
    recogniseFile();
    return true;
}

bool GridPictureKind::recognise(const QString& path)
{
    return readGridFile(path, &m_readFile, &m_readBlock);
}

bool GridPictureKind::fill(const QString&)
{
    const GridBlock& block = m_readBlock;
    gridreader::applyBlock(block, &parameters());
    GridDocumentContent content;
    const QJsonDocument document = gridreader::parseDocument(block);
    if (document.isObject()) {
        readGridDocument(document.object(), &parameters(), &content);
        if (!content.audio.isEmpty() && !audio().assign(content.audio.constData(), content.audio.size()))
            return refuseRead(QStringLiteral("the voice note cannot be read"));
        for (const Analyser_T& analyser : qAsConst(content.analysers))
            addAnalyser(analyser);
        parameters().mark.analyserCount = content.analysers.size();
    }
    m_readFusedPicture = content.firstVisibleMark;

    return fillTemperatures(block.width, block.height,
                            [&](float* stored) { readGridTemperatures(m_readFile, block, stored); });
}

QByteArray GridPictureKind::fusedPicture() const
{
    return m_readFusedPicture;
}

void GridPictureKind::endRead(bool)
{
    m_readFile.clear();
    m_readBlock = GridBlock();
    m_readFusedPicture.clear();
}

bool GridPictureKind::openStaticParam(const QString& path)
{
    try {
        QByteArray file;
        GridBlock block;
        if (!readGridFile(path, &file, &block))
            return false;
        gridreader::applyBlock(block, &parameters());
        parameters().measure.emissivityType = 0;
        readGridDocumentDistance(gridreader::parseDocument(block).object(), &parameters().measure.distanceDecimetres);
        return true;
    } catch (const std::exception& error) {
        qDebug() << "OpenPictureWithEletric" << error.what();
        return refuseRead(QStringLiteral("the grid reader stopped: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

OpenableFileKind GridPictureKind::openableFile()
{
    return {QStringLiteral("grid-picture"), {QStringLiteral("jpg")}, QString(), OpeningPage::Picture};
}
