#pragma once

// Grid pictures (a picture, the grid block with its JSON document, the 20-byte trailer) built byte
// by byte from a description, independently of the program's own writer.

#include "calorix/testsupport/TempDir.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace calorix::testsupport {

// One grid picture. The defaults describe a valid 4 x 3 picture of a catalogue camera with the
// block values 0.95, 23.4 degrees, 2 m, 60 %, 25.0 degrees and an empty document.
struct GridPictureRecipe {
    // The picture part, stored as JPEG; a small grey picture when null.
    QImage picture;
    qint16 leadingWord = 0x1234;
    quint16 width = 4;
    quint16 height = 3;
    // Fourteen bytes as stored (shorter texts are NUL-padded, longer ones cut).
    QByteArray captureTime = "20240102030405";
    // width x height degrees; 20.0, 20.5, 21.0, ... when empty.
    std::vector<float> temperatures;
    float emissivity = 0.95f;
    float ambientTemperature = 23.4f;
    quint8 lensAngle = 25;
    qint32 distanceMetres = 2;
    quint8 humidityPercent = 60;
    float reflectedTemperature = 25.0f;
    // 32 bytes each as stored (NUL-padded, cut at 32).
    QByteArray manufacturer = "Calorix test maker";
    QByteArray deviceTypeName = "QXa-05";
    QByteArray serialNumber = "SN-0001";
    double longitude = 8.5;
    double latitude = 47.25;
    qint32 altitude = 410;
    // The JSON document, written compactly; rawDocument, when set, is stored instead (for texts that
    // are not JSON).
    QJsonObject document;
    std::optional<QByteArray> rawDocument;
};

// The default picture with document as its JSON document.
GridPictureRecipe gridRecipeWithDocument(const QJsonObject& document);
// The temperatures the recipe stores.
std::vector<float> gridTemperatures(const GridPictureRecipe& recipe);
// The grid block alone (without trailer).
QByteArray makeGridBlock(const GridPictureRecipe& recipe);
// The 20-byte trailer of a block that starts at blockOffset.
QByteArray makeGridTrailer(qint32 blockOffset);
// The whole file: picture, block, trailer.
QByteArray makeGridPicture(const GridPictureRecipe& recipe);
// Writes makeGridPicture to dir/name; returns the path.
QString writeGridPicture(const TempDir& dir, const std::string& name, const GridPictureRecipe& recipe);

// A document with every member the writers write, values differing from the defaults:
// measure_param (distance 15, temp_max 365, temp_min 200, fusion_type 1, ...), iso_param,
// mapping_param, palette_param, mark_param (notes, audio "voice", no vl_mark) and two analysis
// objects (a rectangle "R1" and a line "L1").
QJsonObject sampleGridDocument();

} // namespace calorix::testsupport
