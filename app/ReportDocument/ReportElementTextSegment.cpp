/*
 * Reads and writes a bare styled text nested in its holder's JSON, leaving out the base keys such
 * a segment has no use for. readOptional ties the segment's existence to the presence of its key.
 */
#include "ReportDocument/ReportElementTextSegment.h"

ReportElementTextSegment::ReportElementTextSegment() : ReportElementBase(ReportElementType::TextSegment) {}

ReportElementTextSegment::~ReportElementTextSegment() = default;

QJsonObject ReportElementTextSegment::serialize(int flag) const
{
    QJsonObject json;
    writeAlignmentAndFont(json);
    if (flag != 0 && !m_text.isEmpty())
        json.insert(QStringLiteral("text"), m_text);
    return json;
}

void ReportElementTextSegment::deserialize(const QJsonObject& json)
{
    readAlignmentAndFont(json);
    m_text = json.value(QStringLiteral("text")).toString();
}

void ReportElementTextSegment::readOptional(const QJsonValue& value, std::unique_ptr<ReportElementTextSegment>* segment)
{
    // Only an absent key counts as undefined. A JSON null is present: toObject() makes it an empty
    // object, so the segment is kept with an empty text.
    if (value.isUndefined()) {
        segment->reset();
        return;
    }
    if (*segment == nullptr)
        *segment = std::make_unique<ReportElementTextSegment>();
    (*segment)->deserialize(value.toObject());
}
