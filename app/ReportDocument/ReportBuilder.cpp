/*
 * Turns stored JSON into report model objects and writes set-ups, pictures and geometry back to
 * JSON, with no state beyond one constant name table. An element object goes through
 * reportContentType to a code, createElement picks the class for that code, and the new element
 * then reads the same JSON itself. Font and page set-ups are stored as differences from a
 * default-constructed record and read back over the same defaults, so changing a default changes
 * what already stored set-ups mean. Unusable input ends in a null, default or empty result, which
 * callers have to expect.
 */
#include "ReportDocument/ReportBuilder.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportReadingOrder.h"

#include <QJsonValue>
#include <QtDebug>

#include <cmath>

namespace reportbuilder {

struct TypeName {
    int type;
    const char* name;
};

// Both lookups scan this table and stop at the first match, so codes and names have to stay
// unique. The names are what "element_type" holds in stored JSON, so renaming one makes existing
// elements of that type unreadable. A row alone does not make a type creatable: TableCell,
// PageLogo, PageHeader and PageFooter have names, but createElement returns null for them.
const TypeName kTypeNames[] = {
    {ReportElementType::Text, "Text"},
    {ReportElementType::SmartAnalyze, "SmartAnalyze"},
    {ReportElementType::Title, "Title"},
    {ReportElementType::TextSegment, "TextSegment"},
    {ReportElementType::Table, "Table"},
    {ReportElementType::ImageArguments, "ImageArguments"},
    {ReportElementType::ObjectData, "ObjectData"},
    {ReportElementType::Notes, "Notes"},
    {ReportElementType::ObjectCompare, "ObjectCompare"},
    {ReportElementType::Image, "Image"},
    {ReportElementType::IrImage, "IrImage"},
    {ReportElementType::VlImage, "VlImage"},
    {ReportElementType::Histogram, "Histogram"},
    {ReportElementType::Diagram, "Diagram"},
    {ReportElementType::Logo, "Logo"},
    {ReportElementType::Arrow, "Arrow"},
    {ReportElementType::TableCell, "TableCell"},
    {ReportElementType::PageLogo, "PageLogo"},
    {ReportElementType::PageHeader, "PageHeader"},
    {ReportElementType::PageFooter, "PageFooter"},
};

// A JSON number that is an int is taken; anything else keeps the fallback.
int intValue(const QJsonObject& json, const char* key, int fallback)
{
    return json.value(QLatin1String(key)).toInt(fallback);
}

bool boolValue(const QJsonObject& json, const char* key)
{
    // There is no conversion: a stored 1 or "true" reads as false, like a missing member.
    return json.value(QLatin1String(key)).toBool(false);
}

} // namespace reportbuilder

int ReportBuilder::reportContentType(const QJsonObject& json)
{
    // A missing "ObjectType" reads as an empty string and fails this same test.
    if (json.value(QStringLiteral("ObjectType")).toString() != QLatin1String("ReportElement")) {
        qWarning() << "Report element json format error";
        return ReportElementType::None;
    }
    const QJsonValue name = json.value(QStringLiteral("element_type"));
    if (name.isUndefined())
        return ReportElementType::None;
    // A name of another JSON type becomes an empty string here, matches no row and so ends as None
    // too.
    return elementTypeFromName(name.toString());
}

ReportElementBase* ReportBuilder::createElement(int type)
{
    if (isTextElementType(type)) {
        auto* text = new ReportElementText();
        // One class serves several codes, so the exact code has to be handed to the new element.
        text->setTextType(type);
        return text;
    }
    if (isTableElementType(type)) {
        auto* table = new ReportElementTable();
        table->setTableType(type);
        // Row 0 of an object table holds the labels, so 4 x 5 leaves three rows for objects and
        // shows the first five enabled columns. In the 6 x 2 form a parameter table shows at most
        // six fields, one label and value pair a row.
        if (type == ReportElementType::ObjectData)
            table->setTableSize(4, 5);
        else
            table->setTableSize(6, 2);
        return table;
    }
    if (isImageElementType(type)) {
        auto* image = new ReportElementImage();
        image->setImageType(type);
        return image;
    }
    if (type == ReportElementType::Arrow)
        return new ReportElementArrow();
    return nullptr;
}

ReportElementBase* ReportBuilder::createElementFromJson(const QJsonObject& json)
{
    // A rejected object gives None, for which createElement returns null, so nothing is
    // deserialized from it.
    ReportElementBase* element = createElement(reportContentType(json));
    if (element != nullptr)
        element->deserialize(json);
    return element;
}

int ReportBuilder::elementTypeFromName(const QString& name)
{
    for (const reportbuilder::TypeName& entry : reportbuilder::kTypeNames) {
        if (name == QLatin1String(entry.name))
            return entry.type;
    }
    return ReportElementType::None;
}

QString ReportBuilder::elementTypeName(int type)
{
    for (const reportbuilder::TypeName& entry : reportbuilder::kTypeNames) {
        if (entry.type == type)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

bool ReportBuilder::isTextElementType(int type)
{
    // Listed one by one because TextSegment (44) lies far from the other three codes (10 to 12).
    return type == ReportElementType::Text || type == ReportElementType::SmartAnalyze ||
           type == ReportElementType::Title || type == ReportElementType::TextSegment;
}

bool ReportBuilder::isTableElementType(int type)
{
    // The range holds only while Table and ObjectCompare are the lowest and highest table codes; a
    // new table type numbered 25 would need the upper bound moved.
    return type >= ReportElementType::Table && type <= ReportElementType::ObjectCompare;
}

bool ReportBuilder::isImageElementType(int type)
{
    // PageLogo lies outside this range, so it does not count as an image element.
    return type >= ReportElementType::Image && type <= ReportElementType::Logo;
}

ReportFontSetup ReportBuilder::fontSetupFromJson(const QJsonObject& json)
{
    ReportFontSetup setup;
    const QJsonValue family = json.value(QStringLiteral("font_family"));
    // Only an absent family keeps the default; an empty string in the JSON is taken as it stands.
    if (!family.isUndefined())
        setup.fontFamily = family.toString();
    setup.fontSize = reportbuilder::intValue(json, "font_size", setup.fontSize);
    const QJsonValue colour = json.value(QStringLiteral("font_color"));
    if (!colour.isUndefined()) {
        const QColor parsed(colour.toString());
        // Text that QColor cannot parse leaves the default colour in place instead of an invalid
        // one.
        if (parsed.isValid())
            setup.fontColor = parsed;
    }
    setup.alignment = reportbuilder::intValue(json, "alignment", setup.alignment);
    // Absent switches read as off, which is why fontSetupToJson needs to write only those that are
    // on.
    setup.bold = reportbuilder::boolValue(json, "bold");
    setup.italic = reportbuilder::boolValue(json, "italic");
    setup.underline = reportbuilder::boolValue(json, "underline");
    setup.strike = reportbuilder::boolValue(json, "strike");
    return setup;
}

QJsonObject ReportBuilder::fontSetupToJson(const ReportFontSetup& setup)
{
    // The baseline for every comparison below; a set-up equal to it gives an empty object.
    const ReportFontSetup defaults;
    QJsonObject json;
    if (setup.fontFamily != defaults.fontFamily)
        json.insert(QStringLiteral("font_family"), setup.fontFamily);
    if (setup.fontSize != defaults.fontSize)
        json.insert(QStringLiteral("font_size"), setup.fontSize);
    // Compared without alpha: the stored form has none.
    if (setup.fontColor.rgb() != defaults.fontColor.rgb())
        json.insert(QStringLiteral("font_color"), setup.fontColor.name(QColor::HexRgb));
    if (setup.alignment != defaults.alignment)
        json.insert(QStringLiteral("alignment"), setup.alignment);
    const std::pair<const char*, bool> switches[] = {
        {"bold", setup.bold}, {"italic", setup.italic}, {"underline", setup.underline}, {"strike", setup.strike}};
    for (const auto& [key, on] : switches) {
        if (on)
            json.insert(QLatin1String(key), true);
    }
    return json;
}

ReportPageSetup ReportBuilder::pageSetupFromJson(const QJsonObject& json)
{
    ReportPageSetup setup;
    // Margins near half the sheet leave no content area and divide by zero when rescaling.
    setup.horizonMargin =
        qBound(0, reportbuilder::intValue(json, "horizon_margin", setup.horizonMargin), kMaxHorizonMargin);
    // Clamped rather than rejected: a stored 400 becomes 380 and a stored -5 becomes 0.
    setup.verticalMargin =
        qBound(0, reportbuilder::intValue(json, "vertical_margin", setup.verticalMargin), kMaxVerticalMargin);
    setup.headerLogoAlignment = reportbuilder::intValue(json, "header_logo_alignment", setup.headerLogoAlignment);
    setup.showPageNumber = reportbuilder::intValue(json, "show_page_number", setup.showPageNumber);
    const QJsonValue logo = json.value(QStringLiteral("logo_enabled"));
    // Tested for its type because toBool alone would turn a number or string into false and switch
    // the logo off.
    if (logo.isBool())
        setup.logoEnabled = logo.toBool();
    return setup;
}

QJsonObject ReportBuilder::pageSetupToJson(const ReportPageSetup& setup)
{
    const ReportPageSetup defaults;
    QJsonObject json;
    if (setup.horizonMargin != defaults.horizonMargin)
        json.insert(QStringLiteral("horizon_margin"), setup.horizonMargin);
    if (setup.verticalMargin != defaults.verticalMargin)
        json.insert(QStringLiteral("vertical_margin"), setup.verticalMargin);
    if (setup.headerLogoAlignment != defaults.headerLogoAlignment)
        json.insert(QStringLiteral("header_logo_alignment"), setup.headerLogoAlignment);
    if (setup.showPageNumber != defaults.showPageNumber)
        json.insert(QStringLiteral("show_page_number"), setup.showPageNumber);
    // Only the user's "no logo" is stored, so older readers and default set-ups still see {}.
    if (!setup.logoEnabled)
        json.insert(QStringLiteral("logo_enabled"), false);
    return json;
}

QFont ReportBuilder::fontFromSetup(const ReportFontSetup& setup)
{
    QFont font;
    font.setFamily(setup.fontFamily);
    // On QFont's integer scale of 0 to 99, 75 is Bold and 50 is Normal.
    font.setWeight(setup.bold ? 75 : 50);
    font.setItalic(setup.italic);
    font.setUnderline(setup.underline);
    font.setStrikeOut(setup.strike);
    return font;
}

QByteArray ReportBuilder::imageToBase64(const QImage& image)
{
    return encodePicture(image, "png").toBase64();
}

QImage ReportBuilder::imageFromBase64(const QByteArray& base64)
{
    // Without the abort option Qt skips invalid characters and decodes the rest, so damaged text
    // would yield shifted bytes instead of an error.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QImage();
    return decodeEmbeddedPicture(decoded.decoded);
}

QJsonArray ReportBuilder::pointToJson(const QPointF& point)
{
    return QJsonArray{point.x(), point.y()};
}

QPointF ReportBuilder::pointFromJson(const QJsonArray& array)
{
    if (array.size() != 2 || !array.at(0).isDouble() || !array.at(1).isDouble())
        return QPointF();
    const QPointF point(array.at(0).toDouble(), array.at(1).toDouble());
    // One non-finite coordinate drops the whole point, as it would spread into all geometry
    // computed from it. The (0, 0) returned for bad input cannot be told from a stored [0, 0].
    return std::isfinite(point.x()) && std::isfinite(point.y()) ? point : QPointF();
}

QJsonArray ReportBuilder::rectToJson(const QRectF& rect)
{
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

QRectF ReportBuilder::rectFromJson(const QJsonArray& array)
{
    if (array.size() != 4)
        return QRectF();
    double values[4];
    // One bad member discards the whole rectangle: [10, 20, "30", 40] gives the null rectangle,
    // not one with a width of 0.
    for (int index = 0; index < 4; ++index) {
        if (!array.at(index).isDouble())
            return QRectF();
        values[index] = array.at(index).toDouble();
        if (!std::isfinite(values[index]))
            return QRectF();
    }
    return QRectF(values[0], values[1], values[2], values[3]);
}

// The test can run in a circle. Take A at x 100, y 0 to 10, B at x 50, y 5 to 15, and C at x 10, y
// 12 to 22: C comes before B and B before A by their left edges, yet A comes before C because it
// ends above it.
bool ReportBuilder::compareReadingOrder(const ReportElementBase* a, const ReportElementBase* b)
{
    const QRectF first = a->getGeometry();
    const QRectF second = b->getGeometry();
    // Touching edges count as above: an element ending at y 20 precedes one starting at y 20, even
    // when it lies further right.
    if (first.y() + first.height() <= second.y())
        return true;
    if (first.y() >= second.y() + second.height())
        return false;
    return first.x() < second.x();
}

QList<ReportElementBase*> ReportBuilder::sortInReadingOrder(const QList<ReportElementBase*>& elements)
{
    // Filled in the order of elements, so that a position returned by readingOrder also indexes
    // that list. The elements are dereferenced here and must not be null; only pointers are
    // copied, and the input list stays unchanged.
    QVector<QRectF> rects;
    rects.reserve(elements.size());
    for (const ReportElementBase* element : elements)
        rects.append(element->getGeometry());
    QList<ReportElementBase*> sorted;
    sorted.reserve(elements.size());
    for (int position : readingOrder(rects))
        sorted.append(elements.at(position));
    return sorted;
}

QString ReportBuilder::defaultLogoResource(int edition)
{
    switch (edition) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 17:
        return QString();
    // Each edition listed here needs a picture of its own number in the resources; 8 gives
    // ":/report/logo_edition_8.png".
    case 8:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
        return QStringLiteral(":/report/logo_edition_%1.png").arg(edition);
    // A number not listed above gets this logo, so a new edition without one has to join the first
    // group.
    default:
        return QStringLiteral(":/report/logo_maker.png");
    }
}

QImage ReportBuilder::defaultLogoImage()
{
    const QString resource = defaultLogoResource(ConfigInfo::getVersionType());
    if (resource.isEmpty())
        return QImage();
    // A ":/" path resolves only once its resources are registered, so this has to run before the
    // picture is read.
    initAppResources();
    return QImage(resource);
}
