/*
 * Maps kind numbers between the two numberings and hands out object ids. The two conversions undo
 * each other except for the three-phase box, which is stored as 2 and comes back as the plain
 * rectangle 4. Unknown numbers become 0, which is no kind in either numbering.
 */
#include "Common/Measure/AnalyseObjectKinds.h"

#include <atomic>

int analyserTypeToGraphicsType(int storedKind)
{
    switch (storedKind) {
    case StoredKindPoint:
        return GraphicsKindPoint;
    case StoredKindRectangle:
        return GraphicsKindRectangle;
    case StoredKindEllipse:
        return GraphicsKindEllipse;
    case StoredKindLine:
        return GraphicsKindLine;
    case StoredKindPolygon:
        return GraphicsKindPolygon;
    case StoredKindTemperatureDifferenceLine:
        return GraphicsKindTemperatureDifferenceLine;
    case StoredKindOutline:
        return GraphicsKindOutline;
    default:
        return 0;
    }
}

int graphicsTypeToAnalyserType(int graphicsKind)
{
    switch (graphicsKind) {
    case GraphicsKindPoint:
        return StoredKindPoint;
    case GraphicsKindLine:
        return StoredKindLine;
    case GraphicsKindTemperatureDifferenceLine:
        return StoredKindTemperatureDifferenceLine;
    case GraphicsKindRectangle:
    case GraphicsKindThreePhase:
        return StoredKindRectangle;
    case GraphicsKindEllipse:
        return StoredKindEllipse;
    case GraphicsKindPolygon:
        return StoredKindPolygon;
    case GraphicsKindOutline:
        return StoredKindOutline;
    default:
        return 0;
    }
}

qint64 generateObjectId()
{
    // fetch_add returns the value before the addition, so + 1 makes the first id 1, and threads
    // calling together still get different ids.
    static std::atomic<qint64> lastId{0};
    return lastId.fetch_add(1) + 1;
}
