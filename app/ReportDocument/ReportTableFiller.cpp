/*
 * Fills a report's picture tables with text taken from an infrared picture. update finds the
 * table's key picture element, opens its file and hands the open picture to a filler, whose fill
 * picks one of three layouts by table type: picture parameters, analysis objects or differences
 * between objects. The first two follow the kind and field already set on each cell, while the
 * comparison sets both itself. measured keeps each object's result, so an object shown in many
 * cells is measured once. The static text functions turn raw values into display text.
 */
#include "ReportDocument/ReportTableFiller.h"

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TemperatureText.h"
#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPictureScope.h"
#include "ReportDocument/ReportTableFields.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace reporttablefiller {

int temperatureUnit()
{
    return TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt();
}

int precisionLevel()
{
    return TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
}

int distanceUnit()
{
    return TableCommonSetting::getSettingValue(QStringLiteral("distance_unit")).toInt();
}

const QString kNoValue = QStringLiteral("-");

bool isParameterField(int field)
{
    // Both range tests count on the codes being consecutive: 1 to 16 here, 1001 to 1010 for
    // objects. A label cell with a code outside its table's range is blanked, as one with a
    // comparison code 1011 to 1013 would be.
    return field >= ReportTableField::FileName && field <= ReportTableField::WindowTransmissivity;
}

bool isObjectField(int field)
{
    return field >= ReportTableField::ObjectMax && field <= ReportTableField::ObjectName;
}

void setCell(ReportElementTable& table, int row, int column, int kind, int field, const QString& text)
{
    if (ReportElementTableCell* cell = table.getCell(row, column)) {
        cell->setCellKind(kind, field);
        cell->setCellText(text);
    }
}

} // namespace reporttablefiller

void ReportTableFiller::update(ReportElementTable& table)
{
    ReportPage* page = table.getReportPage();
    if (page == nullptr || table.getElementType() == ReportElementType::Table)
        return;
    // An element of another class casts to null and the table keeps its text. The type is tested
    // too, since the class alone does not show that the picture is an infrared one.
    const auto* key = dynamic_cast<const ReportElementImage*>(page->findElement(table.getRelatedKeyElementId()));
    if (key == nullptr || key->getElementType() != ReportElementType::IrImage || key->getImagePath().isEmpty())
        return;
    // The scope has to be a named local, because it may close the picture when it ends and fill
    // reads from the picture throughout. The filler is a temporary, so each update starts with an
    // empty measurement cache.
    const ReportPictureScope scope(key->getImagePath());
    if (scope.isOpen())
        ReportTableFiller(*scope.picture()).fill(table);
}

ReportTableFiller::ReportTableFiller(InfraredImage& picture) : m_picture(picture) {}

void ReportTableFiller::fill(ReportElementTable& table)
{
    switch (table.getElementType()) {
    case ReportElementType::ImageArguments:
        fillImageArguments(table);
        break;
    case ReportElementType::ObjectData:
        fillObjectData(table);
        break;
    case ReportElementType::ObjectCompare:
        fillObjectCompare(table);
        break;
    default:
        break;
    }
}

IMAGE_MEASURE_TEMP_PARAM ReportTableFiller::measured(qint64 id)
{
    const auto found = m_measured.constFind(id);
    if (found != m_measured.constEnd())
        return found.value();
    IMAGE_MEASURE_TEMP_PARAM result;
    if (!m_picture.getAnalyserTemperature(id, result)) {
        // NaN marks the failure for rangedTemperatureText, which turns it into a dash. It is
        // cached below like a good result, so the failing measurement is not repeated for each
        // column.
        const float noValue = std::numeric_limits<float>::quiet_NaN();
        result.maxTemperature = noValue;
        result.minTemperature = noValue;
        result.avgTemperature = noValue;
    }
    m_measured.insert(id, result);
    return result;
}

void ReportTableFiller::fillImageArguments(ReportElementTable& table)
{
    // The facts are collected once before the loop, so the report date and the report time come
    // from the same instant even when a fill runs across midnight.
    PictureFacts facts;
    facts.filePath = m_picture.getFilePath();
    facts.parameters = m_picture.getImageParameters();
    facts.wholePicture = m_picture.getMeasureTempParam();
    facts.now = QDateTime::currentDateTime();
    for (int row = 0; row < table.getRowCount(); ++row) {
        for (int column = 0; column < table.getColumnCount(); ++column) {
            ReportElementTableCell* cell = table.getCell(row, column);
            const int field = cell->getField();
            if (cell->getCellType() == ReportCellKind::Label)
                cell->setCellText(reporttablefiller::isParameterField(field) ? reportFieldLabel(field) : QString());
            else if (cell->getCellType() == ReportCellKind::Value)
                cell->setCellText(parameterValue(field, facts));
        }
    }
}

void ReportTableFiller::fillObjectData(ReportElementTable& table)
{
    // A parameter an object leaves 0 is the picture's: the table shows what it measures with.
    QMap<qint64, Analyser_T> objects = m_picture.getAnalysers();
    for (Analyser_T& object : objects)
        object = m_picture.withPictureParameters(object);
    // Keys come in ascending id order, so the n-th pair of columns, or the n-th row below the
    // header, shows the object with the n-th smallest id.
    const QList<qint64> ids = objects.keys();
    const IMAGE_BASE_PARAM base = m_picture.getImageBaseParam();
    const int rows = table.getRowCount();
    const int columns = table.getColumnCount();
    const ReportElementTableCell* first = table.getCell(0, 0);
    const ReportElementTableCell* second = table.getCell(0, 1);
    // The first row decides the layout: a label and a value cell side by side with the same field
    // mean a pair of columns per object, anything else means one row per object. The column count
    // is tested first, so that a one-column table never has its second cell read.
    const bool pairLayout = columns >= 2 && first->getCellType() == ReportCellKind::Label &&
                            second->getCellType() == ReportCellKind::Value && first->getField() == second->getField();
    if (pairLayout) {
        // Columns (2v, 2v + 1) show object v; a last odd column is not used.
        for (int pair = 0; pair < columns / 2; ++pair) {
            for (int row = 0; row < rows; ++row) {
                // Row 0 only chose the layout, so each row is checked again here, and one without
                // a matching label and value keeps its text.
                ReportElementTableCell* label = table.getCell(row, 2 * pair);
                ReportElementTableCell* value = table.getCell(row, 2 * pair + 1);
                if (label->getCellType() != ReportCellKind::Label || value->getCellType() != ReportCellKind::Value ||
                    label->getField() != value->getField())
                    continue;
                if (pair >= ids.size()) {
                    label->setCellText(QString());
                    value->setCellText(QString());
                    continue;
                }
                const int field = label->getField();
                if (field < ReportTableField::ObjectMax || field > ReportTableField::ObjectWindow)
                    continue;
                const qint64 id = ids.at(pair);
                const Analyser_T& object = objects[id];
                // Passing both texts to one arg call keeps a name containing %2 intact; chained
                // calls would replace the marker inside it.
                label->setCellText(QStringLiteral("%1 %2").arg(object.name, reportFieldLabel(field)));
                value->setCellText(objectValue(field, object, measured(id), base));
            }
        }
        return;
    }
    for (int column = 0; column < columns; ++column) {
        ReportElementTableCell* header = table.getCell(0, column);
        if (header->getCellType() == ReportCellKind::Label)
            header->setCellText(reporttablefiller::isObjectField(header->getField())
                                    ? reportFieldLabel(header->getField())
                                    : QString());
    }
    // Row 0 holds the headers, so row 1 shows object 0. With 2 objects in a table of 4 rows, rows
    // 1 and 2 are filled and the value cells of row 3 are blanked.
    for (int row = 1; row < rows; ++row) {
        const bool hasObject = row - 1 < ids.size();
        for (int column = 0; column < columns; ++column) {
            ReportElementTableCell* cell = table.getCell(row, column);
            if (cell->getCellType() != ReportCellKind::Value)
                continue;
            if (!hasObject) {
                cell->setCellText(QString());
                continue;
            }
            const qint64 id = ids.at(row - 1);
            cell->setCellText(objectValue(cell->getField(), objects[id], measured(id), base));
        }
    }
}

void ReportTableFiller::fillObjectCompare(ReportElementTable& table)
{
    QList<qint64> ids = m_picture.getAnalysers().keys();
    QList<qint64> positions = table.getComparedObjects();
    // An empty selection becomes the first two objects and is handed back to the table as its own
    // choice. With fewer than two objects it stays empty and no difference rows appear.
    if (positions.isEmpty() && ids.size() > 1) {
        positions = {0, 1};
        table.setComparedObjects(positions);
    }
    QList<int> valid;
    for (qint64 position : qAsConst(positions)) {
        // The range test comes before the duplicate test, so narrowing to int cannot change the
        // value. With 3 objects, positions 1, 0, 0, 7 leave 1, 0: the order is kept and decides
        // which object is subtracted from which.
        if (position < 0 || position >= ids.size() || valid.contains(int(position)))
            continue;
        valid.append(int(position));
    }
    // Stored results may be stale (objects moved since): measure every compared object afresh.
    for (int position : qAsConst(valid))
        measured(ids.at(position));
    // Read after the measuring loop because the differences below use the tenths held in these
    // records, not the values measured returns.
    const QMap<qint64, Analyser_T> objects = m_picture.getAnalysers();

    struct Header {
        QString text;
        int field;
    };
    const QString delta = translateKey("PUBLIC_MODULE_DELTA");
    QList<Header> headers;
    if (table.getCompareMaxTemp())
        headers.append({QStringLiteral("%1Tmax").arg(delta), ReportTableField::CompareMax});
    if (table.getCompareMinTemp())
        headers.append({QStringLiteral("%1Tmin").arg(delta), ReportTableField::CompareMin});
    if (table.getCompareAvgTemp())
        headers.append({QStringLiteral("%1Tavg").arg(delta), ReportTableField::CompareAvg});
    const int rows = table.getRowCount();
    const int columns = table.getColumnCount();
    // Headers that find no column are dropped: 3 columns and three switched-on comparisons leave 2
    // shown. A table without columns gives -1, and the loops up to shown then do nothing.
    const int shown = qMin(columns - 1, headers.size());
    for (int k = 0; k < shown; ++k)
        reporttablefiller::setCell(table, 0, k + 1, ReportCellKind::Label, headers.at(k).field, headers.at(k).text);
    reporttablefiller::setCell(table, 0, 0, ReportCellKind::Plain, ReportTableField::None, QString());

    int row = 1;
    // Each pair appears once, the earlier selected object first. Three objects 0, 1, 2 give the
    // rows 0-1, 0-2 and 1-2, so n objects need n(n - 1)/2 rows below the header; pairs that do not
    // fit are left out.
    for (int i = 0; i < valid.size() && row < rows; ++i) {
        for (int j = i + 1; j < valid.size() && row < rows; ++j, ++row) {
            const Analyser_T& first = objects[ids.at(valid.at(i))];
            const Analyser_T& second = objects[ids.at(valid.at(j))];
            reporttablefiller::setCell(table, row, 0, ReportCellKind::Value, ReportTableField::None,
                                       QStringLiteral("%1 %2 %3").arg(first.name, delta, second.name));
            for (int k = 0; k < shown; ++k) {
                const int field = headers.at(k).field;
                const int firstTenths = field == ReportTableField::CompareMax   ? first.maxTenths
                                        : field == ReportTableField::CompareMin ? first.minTenths
                                                                                : first.avgTenths;
                const int secondTenths = field == ReportTableField::CompareMax   ? second.maxTenths
                                         : field == ReportTableField::CompareMin ? second.minTenths
                                                                                 : second.avgTenths;
                // Tenths of a degree become degrees after the subtraction: 365 and 352 give 1.3.
                // It is the first object minus the second, so the result can be negative.
                const float difference = float((double(firstTenths) - double(secondTenths)) / 10.0);
                reporttablefiller::setCell(table, row, k + 1, ReportCellKind::Value, field,
                                           formatTemperatureDifference(reporttablefiller::temperatureUnit(),
                                                                       reporttablefiller::precisionLevel(),
                                                                       difference));
            }
            // Columns past the headers are blanked and made plain, so a comparison switched off
            // since the last fill leaves nothing behind in this row.
            for (int column = headers.size() + 1; column < columns; ++column)
                reporttablefiller::setCell(table, row, column, ReportCellKind::Plain, ReportTableField::None,
                                           QString());
        }
    }
    // row carries on from the pair loops. The remaining rows lose their kind, field and text, so
    // pairs from an earlier, larger selection disappear; with fewer than two valid objects this
    // clears every row below the header.
    for (; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            reporttablefiller::setCell(table, row, column, ReportCellKind::Plain, ReportTableField::None, QString());
    }
}

QString ReportTableFiller::parameterValue(int field, const PictureFacts& facts)
{
    const IMAGE_BASE_PARAM& base = facts.parameters.base;
    const IMAGE_MEASURE_PARAM& measure = facts.parameters.measure;
    switch (field) {
    case ReportTableField::FileName:
        return QFileInfo(facts.filePath).fileName();
    case ReportTableField::ReportDate:
        return facts.now.date().toString(QStringLiteral("yyyy-MM-dd"));
    case ReportTableField::ReportTime:
        return facts.now.time().toString(QStringLiteral("hh:mm"));
    case ReportTableField::CaptureDate:
        return QStringLiteral("%1-%2-%3").arg(base.year).arg(base.month).arg(base.day);
    case ReportTableField::CaptureTime:
        // Minutes and seconds are padded to two digits but the hour is not: 9, 5 and 7 give
        // 9:05:07.
        return QStringLiteral("%1:%2:%3")
            .arg(base.hour)
            .arg(base.minute, 2, 10, QLatin1Char('0'))
            .arg(base.second, 2, 10, QLatin1Char('0'));
    case ReportTableField::DeviceType:
        return deviceModelDisplayName(base.deviceTypeName);
    case ReportTableField::Distance:
        return distanceText(measure.distanceDecimetres);
    case ReportTableField::Emissivity:
        return emissivityText(measure.emissivityPercent);
    case ReportTableField::Humidity:
        return humidityText(measure.humidityPercent);
    case ReportTableField::MaxTemperature:
        return rangedTemperatureText(facts.wholePicture.maxTemperature, base);
    case ReportTableField::MinTemperature:
        return rangedTemperatureText(facts.wholePicture.minTemperature, base);
    case ReportTableField::AvgTemperature:
        return rangedTemperatureText(facts.wholePicture.avgTemperature, base);
    case ReportTableField::Gps:
        return gpsText(base);
    case ReportTableField::ReflectedTemperature:
        return temperatureText(float(measure.reflectedTenths / 10.0));
    case ReportTableField::AtmosphericTransmissivity:
        // A whole percentage, as the parameter bar and the window transmissivity show it.
        return measure.atmosphericTransmittance == -1 ? reporttablefiller::kNoValue
                                                      : QStringLiteral("%1%").arg(measure.atmosphericTransmittance);
    case ReportTableField::WindowTransmissivity:
        // Only -1 counts as missing for the two transmissivities, so 0 is shown as 0%, whereas a
        // humidity of 0 becomes a dash.
        return measure.opticalTransmittance == -1 ? reporttablefiller::kNoValue
                                                  : QStringLiteral("%1%").arg(measure.opticalTransmittance);
    default:
        return QString();
    }
}

QString ReportTableFiller::objectValue(int field, const Analyser_T& object, const IMAGE_MEASURE_TEMP_PARAM& measured,
                                       const IMAGE_BASE_PARAM& base)
{
    switch (field) {
    case ReportTableField::ObjectMax:
        return rangedTemperatureText(measured.maxTemperature, base);
    case ReportTableField::ObjectMin:
        return rangedTemperatureText(measured.minTemperature, base);
    case ReportTableField::ObjectAvg:
        return rangedTemperatureText(measured.avgTemperature, base);
    case ReportTableField::ObjectDistance:
        return distanceText(object.distanceDecimetres);
    case ReportTableField::ObjectEmissivity:
        return emissivityText(object.emissivityPercent);
    case ReportTableField::ObjectHumidity:
        return humidityText(object.humidityPercent);
    case ReportTableField::ObjectReflected:
        return temperatureText(float(object.reflectedTenths / 10.0));
    case ReportTableField::ObjectName:
        return object.name;
    default:
        return QString();
    }
}

QString ReportTableFiller::temperatureText(float celsius)
{
    if (std::isnan(celsius))
        return reporttablefiller::kNoValue;
    return formatTemperatureWithUnit(reporttablefiller::temperatureUnit(), reporttablefiller::precisionLevel(),
                                     celsius);
}

QString ReportTableFiller::rangedTemperatureText(float celsius, const IMAGE_BASE_PARAM& base)
{
    // NaN compares false with any bound, so it is caught before the range check.
    if (std::isnan(celsius))
        return reporttablefiller::kNoValue;
    return formatTemperatureInRange(celsius, expandUpperBound(base.rangeMaximum), expandLowerBound(base.rangeMinimum),
                                    reporttablefiller::temperatureUnit(), reporttablefiller::precisionLevel(),
                                    ConfigInfo::getVersionType());
}

QString ReportTableFiller::distanceText(int decimetres)
{
    // Zero and negative distances count as missing. 25 decimetres are passed on as 2.5 metres; a
    // unit code other than the three below gives the number without a unit.
    if (decimetres <= 0)
        return reporttablefiller::kNoValue;
    const int unit = reporttablefiller::distanceUnit();
    const char* unitText = unit == DistanceUnitMetre  ? "m"
                           : unit == DistanceUnitInch ? "in"
                           : unit == DistanceUnitYard ? "yd"
                                                      : "";
    return formatDistance(unit, reporttablefiller::precisionLevel(), float(decimetres / 10.0)) +
           QLatin1String(unitText);
}

QString ReportTableFiller::emissivityText(int percent)
{
    return QString::number(percent / 100.0, 'f', 2);
}

QString ReportTableFiller::humidityText(int percent)
{
    return percent > 0 ? QStringLiteral("%1%").arg(percent) : reporttablefiller::kNoValue;
}

QString ReportTableFiller::gpsText(const IMAGE_BASE_PARAM& base)
{
    if (!base.gpsPresent)
        return QString();
    // The sign moves into the letter and the coordinate is formatted from its absolute value: a
    // latitude of -33.5 gives S and 33.5. Zero counts as north and east.
    return QStringLiteral("%1%2 %3%4")
        .arg(base.latitude >= 0 ? QStringLiteral("N") : QStringLiteral("S"),
             formatGpsCoordinate(std::fabs(base.latitude)),
             base.longitude >= 0 ? QStringLiteral("E") : QStringLiteral("W"),
             formatGpsCoordinate(std::fabs(base.longitude)));
}
