#pragma once

#include <QtGlobal>

// Analysis-object kinds have two numberings: the graphics kind of canvas items and AnalyseParam,
// and the stored kind of Analyser_T records in pictures.
enum GraphicsKind {
    GraphicsKindPoint = 1,
    GraphicsKindLine = 2, // open polyline
    GraphicsKindTemperatureDifferenceLine = 3,
    GraphicsKindRectangle = 4,
    GraphicsKindEllipse = 5,
    GraphicsKindPolygon = 6,
    GraphicsKindOutline = 7,
    GraphicsKindThreePhase = 8, // a rectangle
};

enum StoredKind {
    StoredKindPoint = 1,
    StoredKindRectangle = 2,
    StoredKindEllipse = 3,
    StoredKindLine = 4,
    StoredKindPolygon = 5,
    StoredKindTemperatureDifferenceLine = 6,
    StoredKindOutline = 7,
};

// Stored kind to graphics kind; 0 for anything but 1..7. Stored 2 gives the rectangle (4), never
// the three-phase box.
int analyserTypeToGraphicsType(int storedKind);
// Graphics kind to stored kind; the three-phase box is stored as a rectangle (2); 0 for anything
// but 1..8.
int graphicsTypeToAnalyserType(int graphicsKind);

// The next program-wide analysis-object id: an atomic 64-bit counter, first id 1. Any thread.
qint64 generateObjectId();
