#pragma once

// The analysis objects the video benchmarks measure: the most the video page allows.

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"

#include <QMap>

// Three each of rectangle, ellipse, polygon, line and point, spread over a 640 x 512 frame.
inline QMap<qint64, AnalyseParam> fifteenObjects()
{
    QMap<qint64, AnalyseParam> shapes;
    qint64 id = 1;
    for (int row = 0; row < 3; ++row) {
        const int top = 20 + row * 160;
        shapes.insert(id++, AnalyseParam::fromPoints(GraphicsKindRectangle, {{20, top}, {139, top + 99}}));
        shapes.insert(id++, AnalyseParam::fromPoints(GraphicsKindEllipse, {{160, top}, {279, top + 119}}));
        shapes.insert(id++,
                      AnalyseParam::fromPoints(GraphicsKindPolygon,
                                               {{300, top}, {420, top + 20}, {440, top + 120}, {320, top + 140}}));
        shapes.insert(id++, AnalyseParam::fromPoints(GraphicsKindLine, {{460, top}, {620, top + 130}}));
        shapes.insert(id++, AnalyseParam::fromPoints(GraphicsKindPoint, {{600, top + 10}}));
    }
    return shapes;
}
