// The grid kind (a picture, the grid block with its JSON document and a trailer, GridPictureFile.h):
// its readers. The writers are in GridPictureKindWriter.cpp.
#include "Common/PictureModel/GridPictureKind.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Palette/LoadPaletteData.h"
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

bool GridPictureKind::readGridPicture(const QString& path,
                                      const std::function<bool(const QByteArray& file, const GridBlock& block)>& rest)
{
    try {
        QByteArray file;
        if (!readWholePictureFile(path, &file) || file.size() < kGridTrailerSize)
            return refuseRead(QStringLiteral("the file cannot be read or is shorter than the grid trailer"));
        releaseData();
        GridBlock block;
        if (!parseGridBlock(file, &block))
            return refuseRead(QStringLiteral("the grid block is damaged or has no picture size"));
        recogniseFile();
        gridreader::applyBlock(block, &m_parameters);
        return rest(file, block);
    } catch (const std::exception& error) {
        qDebug() << "OpenPictureWithEletric" << error.what();
        return refuseRead(QStringLiteral("the grid reader stopped: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

bool GridPictureKind::open(const QString& path)
{
    return readGridPicture(path, [&](const QByteArray& file, const GridBlock& block) {
        GridDocumentContent content;
        const QJsonDocument document = gridreader::parseDocument(block);
        if (document.isObject()) {
            readGridDocument(document.object(), &m_parameters, &content);
            if (!content.audio.isEmpty() && !m_audio.assign(content.audio.constData(), content.audio.size()))
                return refuseRead(QStringLiteral("the voice note cannot be read"));
            for (const Analyser_T& analyser : qAsConst(content.analysers)) {
                const qint64 id = generateObjectId();
                if (id >= 0)
                    m_analysers.insert(id, analyser);
            }
            m_parameters.mark.analyserCount = content.analysers.size();
        }
        loadVisibleCompanion(path);

        const qint64 pixelCount = block.pixelCount();
        if (!m_fileTemperatures.allocate(pixelCount) || !m_temperatures.allocate(pixelCount) ||
            !m_y8.allocate(pixelCount))
            return refuseRead(QStringLiteral("no memory for the frames"));
        readGridTemperatures(file, block, m_fileTemperatures.data());
        recalcTemperatureMatrix();
        calcTemperatureStatistics();
        mapGridY8();
        m_paletteType = LoadPaletteData::getPaletteType(m_parameters.base.deviceTypeName);
        if (!renderDisplayBuffer(content.firstVisibleMark))
            return refuseRead(QStringLiteral("no memory for the display"));
        m_openState = kOpen;
        return true;
    });
}

bool GridPictureKind::openStaticParam(const QString& path)
{
    return readGridPicture(path, [&](const QByteArray&, const GridBlock& block) {
        m_parameters.measure.emissivityType = 0;
        readGridDocumentDistance(gridreader::parseDocument(block).object(), &m_parameters.measure.distanceDecimetres);
        return true;
    });
}

void GridPictureKind::releaseKindData()
{
    m_fileTemperatures.release();
}
