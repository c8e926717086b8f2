#pragma once

#include "ReportDocument/ReportElementBase.h"

#include <QPointF>

// An arrow from a start point to an end point on the page (page points). Its geometry, alignment,
// font set-up and key element are neither used nor stored.
class ReportElementArrow : public ReportElementBase {
public:
    ReportElementArrow();
    ~ReportElementArrow() override;

    QPointF getStartPos() const { return m_start; }
    void setStartPos(const QPointF& point) { m_start = point; }
    QPointF getEndPos() const { return m_end; }
    void setEndPos(const QPointF& point) { m_end = point; }
    void setPositions(const QPointF& start, const QPointF& end);

    // "ObjectType", "element_id", "element_type", "start_pos", "end_pos"; never a geometry.
    QJsonObject serialize(int flag) const override;
    // "element_id" and the two points ((0, 0) when missing or malformed).
    void deserialize(const QJsonObject& json) override;

private:
    QPointF m_start;
    QPointF m_end;
};
