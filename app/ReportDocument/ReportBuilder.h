#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class ReportElementBase;
class ReportElementTable;

// The report model's static operations: the element factory, the type-name table, the codecs of
// set-ups, pictures, points and rectangles, reading order, the default logo, fonts, and the label
// and value layout of picture tables (setupTableCells, ReportBuilderTableCells.cpp). GUI thread.
class ReportBuilder {
public:
    ReportBuilder() = delete;

    // The type code of an element object: 0 (and a logged warning) unless "ObjectType" is
    // "ReportElement"; 0 without "element_type"; else elementTypeFromName of it.
    static int reportContentType(const QJsonObject& json);
    // A new element of the code, owned by the caller, with no id and no page; null for 0, 42, 43,
    // 45, 46 and codes outside the table. 44 gives a ReportElementText. Tables are sized 4 x 5
    // (ObjectData) or 6 x 2 (the others) without laying out their cells.
    static ReportElementBase* createElement(int type);
    // createElement of reportContentType, then the element reads json; null as createElement.
    static ReportElementBase* createElementFromJson(const QJsonObject& json);

    // Exact (case-sensitive) name to code, 0 for none; code to name, empty for an unlisted code.
    static int elementTypeFromName(const QString& name);
    static QString elementTypeName(int type);
    // 10, 11, 12, 44 / 20..24 / 30..35.
    static bool isTextElementType(int type);
    static bool isTableElementType(int type);
    static bool isImageElementType(int type);

    // Only members that differ from the defaults are written; the highlight never, colours as
    // "#rrggbb". Reading starts from the defaults; the highlight stays transparent.
    static ReportFontSetup fontSetupFromJson(const QJsonObject& json);
    static QJsonObject fontSetupToJson(const ReportFontSetup& setup);
    // Margins, logo alignment and page number are written when not 90, 72, 0, 0, and
    // "logo_enabled": false when the logo is off. Reading starts from the defaults, keeps the
    // margins within 0..250 (horizontal) and 0..380 (vertical), and reads the logo switch when
    // present.
    static ReportPageSetup pageSetupFromJson(const QJsonObject& json);
    static QJsonObject pageSetupToJson(const ReportPageSetup& setup);
    static constexpr int kMaxHorizonMargin = 250;
    static constexpr int kMaxVerticalMargin = 380;

    // Family, weight 75 when bold (else 50), italic, underline, strike-out; the size is the caller's.
    static QFont fontFromSetup(const ReportFontSetup& setup);

    // PNG in base64 (standard alphabet, padded, no line breaks); empty for a null picture.
    static QByteArray imageToBase64(const QImage& image);
    // A null picture for text that is not strict base64 of a PNG or JPEG within the decoder's size
    // limit (checked before anything is decoded).
    static QImage imageFromBase64(const QByteArray& base64);

    // [x, y] and [x, y, width, height]; reading needs exactly two or four finite numbers, else
    // (0, 0) or the null rectangle.
    static QJsonArray pointToJson(const QPointF& point);
    static QPointF pointFromJson(const QJsonArray& array);
    static QJsonArray rectToJson(const QRectF& rect);
    static QRectF rectFromJson(const QJsonArray& array);

    // The pairwise test: a first when its bottom <= b's top; not when its top >= b's bottom;
    // otherwise (overlapping vertically) when its left < b's left. No strict weak ordering, so
    // never handed to a sort: sortInReadingOrder sorts.
    static bool compareReadingOrder(const ReportElementBase* a, const ReportElementBase* b);
    // The elements in reading order (readingOrder, ReportReadingOrder.h, of their geometries).
    static QList<ReportElementBase*> sortInReadingOrder(const QList<ReportElementBase*>& elements);

    // The edition's default logo from ":/report/"; null for editions 2, 5, 6, 7, 9, 11 and 17.
    static QImage defaultLogoImage();
    // The resource name of that logo; empty when the edition has none.
    static QString defaultLogoResource(int edition);

    // Lays out the label and value cells of a picture table from the report settings (null
    // allowed); ReportBuilderTableCells.cpp.
    static void setupTableCells(ReportElementTable* table);
    // After the table grew: lays out only the rows from firstNewRow and the columns from
    // firstNewColumn, so every row and column it had keeps its meaning and text. A parameter table's
    // new rows take the enabled fields it does not show yet, in the settings' order, an object
    // table's new columns the enabled object fields it lacks, and its new rows the values of its
    // columns; a compare table is laid out whole (it is made of its settings alone); other new cells
    // are plain and empty.
    static void setupAddedTableCells(ReportElementTable* table, int firstNewRow, int firstNewColumn);
};
