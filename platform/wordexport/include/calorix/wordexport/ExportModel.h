#pragma once

// The page model that the Word and PDF writers put on paper. It knows nothing of reports: a caller
// converts its own document into it. Every length is in page points (1/72 inch), measured from the
// top-left corner of the page.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace calorix::wordexport {

inline constexpr double kA4WidthPoints = 595.0;
inline constexpr double kA4HeightPoints = 842.0;
// Distance of header and footer from the page edge when nothing sets it (the word processor's own).
inline constexpr double kDefaultHeaderFooterDistancePoints = 36.0;
// A header logo is fitted into this box with its aspect kept; the numbers are taken as points.
inline constexpr int kLogoBoxWidth = 90;
inline constexpr int kLogoBoxHeight = 45;
// Room left for the header text line above the logo when the header distance is worked out.
inline constexpr double kHeaderTextAllowancePoints = 15.0;
// Cell margins left and right of text in text boxes and data tables; picture cells have none.
inline constexpr double kTextCellMarginPoints = 5.4;
// Width of every frame and grid line, and of arrows.
inline constexpr double kBorderWidthPoints = 0.5;
inline constexpr double kArrowWidthPoints = 2.0;

enum class ExportAlignment { Left = 0, Centre = 1, Right = 2 };

// 0 left, 1 centre, 2 right; any other code is left.
ExportAlignment alignmentFromCode(int code);

struct ExportFont {
    QString family = QStringLiteral("\u5b8b\u4f53"); // written as given; the PDF takes whatever face Qt finds for it
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    bool underline = false; // single
    QColor colour = QColor(0, 0, 0);
};

// One element of a page, written as a table placed on the page at the top-left corner of its rectangle.
struct ExportElement {
    enum class Kind {
        TextBox,   // 1 x 1, single frame, the text with its font and alignment
        DataTable, // a merged title row over rowCount x columnCount cells, single frame and grid
        Picture,   // the picture stretched to the rectangle, no frame; a null picture is written as an EmptyBox
        EmptyBox,  // 1 x 1, single frame, nothing inside
    };

    Kind kind = Kind::EmptyBox;
    QRectF rect;

    // TextBox: text and alignment. TextBox and DataTable: font.
    QString text;
    ExportAlignment alignment = ExportAlignment::Left;
    ExportFont font;

    // DataTable: title and cells row by row (rowCount * columnCount texts; missing ones are empty).
    QString title;
    int rowCount = 0;
    int columnCount = 0;
    QStringList cells;

    // Picture.
    QImage picture;

    static ExportElement textBox(const QRectF& rect, const QString& text, const ExportFont& font,
                                 ExportAlignment alignment);
    static ExportElement dataTable(const QRectF& rect, const QString& title, int rowCount, int columnCount,
                                   const QStringList& cells, const ExportFont& font);
    static ExportElement pictureBox(const QRectF& rect, const QImage& picture);
    static ExportElement emptyBox(const QRectF& rect);

    // The text of a data cell (0-based), empty when the list is short.
    QString cellText(int row, int column) const;
};

// A straight line from start to end with an open arrowhead at the end.
struct ExportArrow {
    QPointF start;
    QPointF end;
    QColor colour = QColor(255, 0, 0);
};

struct ExportPage {
    QVector<ExportElement> elements; // reading order
    QVector<ExportArrow> arrows;     // drawn over the elements
};

// A line of header or footer text between the side margins.
struct ExportTextSegment {
    QString text;
    ExportFont font;
    ExportAlignment alignment = ExportAlignment::Centre;
};

struct ExportDocument {
    QSizeF pageSizePoints{kA4WidthPoints, kA4HeightPoints};
    double horizontalMarginPoints = 90.0; // left and right
    double verticalMarginPoints = 72.0;   // top and bottom

    std::optional<ExportTextSegment> header;
    // Drawn below the header text; a null logo is left out. The picture is stored as given and shown
    // at logoSizePoints.
    QImage logo;
    QSizeF logoSizePoints;
    ExportAlignment logoAlignment = ExportAlignment::Left;
    double headerDistancePoints = kDefaultHeaderFooterDistancePoints; // page top to header top

    std::optional<ExportTextSegment> footer;
    bool showPageNumbers = false; // at the right of the footer

    QVector<ExportPage> pages; // the first page is the cover when there is one
};

// The logo's size in points: its pixel size fitted into kLogoBoxWidth x kLogoBoxHeight with the
// aspect kept (whole numbers, as QImage::scaled gives them). A null size gives a null size.
QSize fitLogoSize(const QSize& logoPixels);

// Page top to header top: the vertical margin less the logo height, less kHeaderTextAllowancePoints
// when a header text stands above the logo; never below 0.
double headerDistanceFor(double verticalMarginPoints, double logoHeightPoints, bool hasHeaderText);

} // namespace calorix::wordexport
