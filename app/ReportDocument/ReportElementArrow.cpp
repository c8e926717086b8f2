/*
 * Saves and restores an arrow as two points under its element id, writing its own JSON object
 * instead of extending the one ReportElementBase builds, so a key added to the base form does not
 * reach arrows by itself.
 */
#include "ReportDocument/ReportElementArrow.h"

#include "ReportDocument/ReportBuilder.h"

ReportElementArrow::ReportElementArrow() : ReportElementBase(ReportElementType::Arrow) {}

ReportElementArrow::~ReportElementArrow() = default;

void ReportElementArrow::setPositions(const QPointF& start, const QPointF& end)
{
    m_start = start;
    m_end = end;
}

QJsonObject ReportElementArrow::serialize(int flag) const
{
    Q_UNUSED(flag)
    QJsonObject json;
    json.insert(QStringLiteral("ObjectType"), QStringLiteral("ReportElement"));
    json.insert(QStringLiteral("element_id"), getElementId());
    json.insert(QStringLiteral("element_type"), ReportBuilder::elementTypeName(ReportElementType::Arrow));
    json.insert(QStringLiteral("start_pos"), ReportBuilder::pointToJson(m_start));
    json.insert(QStringLiteral("end_pos"), ReportBuilder::pointToJson(m_end));
    return json;
}

void ReportElementArrow::deserialize(const QJsonObject& json)
{
    // The base reader is not called, so geometry, alignment, font set-up and key element keep the
    // values they had.
    setElementId(json.value(QStringLiteral("element_id")).toString());
    m_start = ReportBuilder::pointFromJson(json.value(QStringLiteral("start_pos")).toArray());
    m_end = ReportBuilder::pointFromJson(json.value(QStringLiteral("end_pos")).toArray());
}
