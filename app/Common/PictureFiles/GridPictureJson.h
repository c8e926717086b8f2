#pragma once

#include "Common/ImageRecords.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// The JSON document of a grid picture's block (GridPictureFile.h): display settings, notes, voice
// note, visible-light marks and analysis objects. Its members: "measure_param", "iso_param",
// "mapping_param", "palette_param", "mark_param", "analyser_param" and, only when the picture has
// secondary measurement parameters, "secondary_measure_param". Temperatures are tenths of a
// degree, distances tenths of a metre, emissivities hundredths; colours the word 0xFFRRGGBB as a
// signed integer. No shared state; any thread.

// What a document carries besides the parameters.
struct GridDocumentContent {
    // The decoded voice note; empty when there is none.
    QByteArray audio;
    // The analysis objects in array order, emissivity, distance and humidity of 0 or less replaced
    // by the picture's.
    QList<Analyser_T> analysers;
    // The first non-empty decoded "vl_mark" picture (encoded bytes); empty when there is none.
    QByteArray firstVisibleMark;
};

// Reads a document leniently into parameters and content: integers read as 0 when missing or not
// integral, texts as empty. parameters must already hold the block's values (the document's
// distance replaces the block's, objects fall back to the picture's values) and device type name
// (the palette index is stored in the device's numbering). Sets the notes, audio length and flag,
// fusion type, palette index and the secondary state; leaves the range markers when the document
// has no "temp_max" or "temp_min" or their maximum is not above their minimum, and the atmospheric
// transmittance when it has none.
void readGridDocument(const QJsonObject& root, IMAGE_PARAMETERS* parameters, GridDocumentContent* content);

// The document's "measure_param" "distance" (tenths of a metre); false, distance untouched, when it
// has none.
bool readGridDocumentDistance(const QJsonObject& root, qint32* distanceDecimetres);

// What a writer stores besides the parameters.
struct GridDocumentSource {
    QByteArray audio;
    // Stored in this order.
    QList<Analyser_T> analysers;
    // The "vl_mark" array as written.
    QJsonArray visibleMarks;
    // The "file_notes" array to keep beside "file_note"; none when empty.
    QJsonArray timedNotes;
};

// The document of a picture: every member above, integers truncated toward zero; the range ends
// only when they are not the unset markers; the mapping limits rounded to one decimal first.
QJsonObject writeGridDocument(const IMAGE_PARAMETERS& parameters, const GridDocumentSource& source);

// The notes a "file_notes" array stands for: file_time + ":\n" + file_note + "\n" per element.
QString timedNotesText(const QJsonArray& timedNotes);
