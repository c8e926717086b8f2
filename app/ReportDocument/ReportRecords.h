#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class ReportElementBase;

// The vocabulary of report documents: element type codes, page types, alignments, the font and page
// set-ups and the small records pages and picture elements hand out. Geometry is in page points
// (1/72 inch) of an A4 sheet, origin at its top-left corner.

constexpr double kReportPageWidth = 595.0;
constexpr double kReportPageHeight = 842.0;

// Element type codes; each has the stored name ReportBuilder::elementTypeName gives it.
namespace ReportElementType {
enum : int {
    None = 0,
    Text = 10,
    SmartAnalyze = 11,
    Title = 12,
    Table = 20,
    ImageArguments = 21,
    ObjectData = 22,
    Notes = 23,
    ObjectCompare = 24,
    Image = 30,
    IrImage = 31,
    VlImage = 32,
    Histogram = 33,
    Diagram = 34,
    Logo = 35,
    Arrow = 41,
    TableCell = 42,
    PageLogo = 43,
    TextSegment = 44,
    PageHeader = 45,
    PageFooter = 46,
};
} // namespace ReportElementType

namespace ReportPageType {
enum : int { ContentPage = 0, FrontCover = 1, BackCover = 2 };
} // namespace ReportPageType

// Horizontal alignment of an element's text.
namespace ReportElementAlignment {
enum : int { Left = 0, Centred = 1, Right = 2 };
} // namespace ReportElementAlignment

// The serialisation flags every report object takes: the document form of caches and histories,
// and the template form of page templates (no pictures, paths or picture-derived texts).
namespace ReportJsonForm {
enum : int { Document = 1, Template = 2 };
} // namespace ReportJsonForm

// How an element's text is drawn. The family name is stored as written; the program maps the
// default family to an installed CJK face at start-up.
struct ReportFontSetup {
    QString fontFamily = defaultFamily();
    int fontSize = 10;
    QColor fontColor = QColor(Qt::black);
    // The text background; never stored.
    QColor highlightColor = QColor(Qt::transparent);
    int alignment = ReportElementAlignment::Left;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    static QString defaultFamily();
};

bool operator==(const ReportFontSetup& left, const ReportFontSetup& right);
bool operator!=(const ReportFontSetup& left, const ReportFontSetup& right);

// Margins in points, the header logo's alignment and the page-number switch of a document.
struct ReportPageSetup {
    int horizonMargin = 90;
    int verticalMargin = 72;
    int headerLogoAlignment = 0;
    // Used as a flag (0 or 1).
    int showPageNumber = 0;
    bool logoEnabled = true;
};

bool operator==(const ReportPageSetup& left, const ReportPageSetup& right);
bool operator!=(const ReportPageSetup& left, const ReportPageSetup& right);

// The main figures of the infrared picture an IrImage element shows, taken when it was bound.
// Temperatures in degrees Celsius; the measurable range is not stored in JSON, the mapping range is.
struct ReportIrImageInfo {
    QString cameraName;
    // "yyyy-MM-dd hh:mm:ss".
    QString captureTime;
    int paletteIndex = -1;
    float maxTemperature = 0.0f;
    float minTemperature = 0.0f;
    float avgTemperature = 0.0f;
    float measureRangeHigh = 0.0f;
    float measureRangeLow = 0.0f;
    float mappingHigh = 0.0f;
    float mappingLow = 0.0f;
};

bool operator==(const ReportIrImageInfo& left, const ReportIrImageInfo& right);

// One row of a page for the export and the editor's collision tests: a rectangle and the elements
// in it (not owned).
struct ReportElementRow {
    QRectF rect;
    QList<ReportElementBase*> elements;
};
