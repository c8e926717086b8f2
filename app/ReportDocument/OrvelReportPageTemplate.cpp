/*
 * Keeps a page template as a few fields plus its page contents in JSON bytes, and turns it into
 * report pages. Loading from a file and creating from export data both go through
 * fromTemplateObject, which fills those fields; getTemplateData writes them back in the same shape
 * for saving. The getters and createReportPage parse the stored contents anew on each call, so
 * they see whatever translateTextKeys last put there. Translation therefore has to run before a
 * page is created for the page to show translated texts.
 */
#include "ReportDocument/OrvelReportPageTemplate.h"

#include "Common/AppPaths.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/ProgramConstants.h"
#include "Common/TranslateKey.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

namespace reportpagetemplate {

// A missing key or a value of another type ends as an empty string, since the Qt conversions fall
// back to empty objects and strings.
QString segmentText(const QJsonObject& contents, const char* key)
{
    return contents.value(QLatin1String(key)).toObject().value(QStringLiteral("text")).toString();
}

// Replaces object[key] by its translation when it is a catalogue key; whether it did.
bool translateKeyIn(QJsonObject& object, const QString& key)
{
    // At least one underscore is needed, so "PAGE_TITLE_2" is looked up, while ordinary words such
    // as "Title" or "REPORT" stay as typed.
    static const QRegularExpression keyShape(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
    const QString text = object.value(key).toString();
    if (!keyShape.match(text).hasMatch())
        return false;
    const QString translated = translateKey(text);
    // A text that comes back the same counts as not translated, which keeps the caller from
    // storing contents that did not change.
    if (translated == text)
        return false;
    object.insert(key, translated);
    return true;
}

// Translates the one element in place and tells whether anything changed. Text and title elements
// hold their key in "text"; an element with "table_cells" may hold one in its table title,
// whatever its type.
bool translateElement(QJsonObject& element)
{
    const QString type = element.value(QStringLiteral("element_type")).toString();
    if (type == QLatin1String("Text") || type == QLatin1String("Title"))
        return translateKeyIn(element, QStringLiteral("text"));
    bool changed = false;
    if (element.contains(QStringLiteral("table_cells"))) {
        QJsonObject title = element.value(QStringLiteral("table_title")).toObject();
        if (translateKeyIn(title, QStringLiteral("text"))) {
            element.insert(QStringLiteral("table_title"), title);
            changed = true;
        }
    }
    // Only plain tables keep cell texts in a template.
    if (type != QLatin1String("Table"))
        return changed;
    // QJsonArray and QJsonObject hand out copies, so each change has to be put back level by
    // level: the cell into its row, the row into the rows, the rows into the element.
    QJsonArray rows = element.value(QStringLiteral("table_cells")).toArray();
    for (int row = 0; row < rows.size(); ++row) {
        QJsonArray cells = rows.at(row).toArray();
        for (int column = 0; column < cells.size(); ++column) {
            QJsonObject cell = cells.at(column).toObject();
            if (translateKeyIn(cell, QStringLiteral("cell_text"))) {
                cells.replace(column, cell);
                changed = true;
            }
        }
        rows.replace(row, cells);
    }
    element.insert(QStringLiteral("table_cells"), rows);
    return changed;
}

} // namespace reportpagetemplate

QString createTemplateId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// QUuid also parses other spellings, so the id must equal its own text form again. Upper case
// passes because toString gives lower case; the null UUID does not.
bool isCanonicalTemplateId(const QString& id)
{
    if (id.size() != 36 || id.startsWith(QLatin1Char('{')))
        return false;
    const QUuid uuid(id);
    return !uuid.isNull() && uuid.toString(QUuid::WithoutBraces).compare(id, Qt::CaseInsensitive) == 0;
}

OrvelReportPageTemplate::OrvelReportPageTemplate() = default;

QString OrvelReportPageTemplate::templateFilePath(const QString& path)
{
    return withTemplateSuffix(path);
}

// Relies on templateFilePath ending in templateSuffix(): cutting off that many characters and
// adding ".png" puts the thumbnail beside the template under the same base name.
QString OrvelReportPageTemplate::thumbnailFilePath(const QString& path)
{
    return templateFilePath(path).chopped(templateSuffix().size()) + QStringLiteral(".png");
}

// Null for an empty object or another "ObjectType"; otherwise the caller owns the result. A
// missing "template_type" makes a content page, and missing contents are kept as an empty object.
OrvelReportPageTemplate* OrvelReportPageTemplate::fromTemplateObject(const QJsonObject& json)
{
    if (json.isEmpty() || json.value(QStringLiteral("ObjectType")).toString() != QLatin1String("ReportPageTemplate"))
        return nullptr;
    auto* pageTemplate = new OrvelReportPageTemplate();
    pageTemplate->m_templateType = json.value(QStringLiteral("template_type")).toInt(ReportPageType::ContentPage);
    pageTemplate->m_templateId = json.value(QStringLiteral("template_id")).toString();
    pageTemplate->m_templateName = json.value(QStringLiteral("template_name")).toString();
    // "template_version" and "application_version" are informative only.
    pageTemplate->m_contents = QJsonDocument(json.value(QStringLiteral("template_contents")).toObject()).toJson();
    return pageTemplate;
}

// Only the template file decides success: without a readable thumbnail file the template is still
// returned, with a null thumbnail. Both paths are recorded even then.
OrvelReportPageTemplate* OrvelReportPageTemplate::loadPageTemplate(const QString& path)
{
    const QString templatePath = templateFilePath(path);
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    OrvelReportPageTemplate* pageTemplate = fromTemplateObject(QJsonDocument::fromJson(file.readAll()).object());
    if (pageTemplate == nullptr)
        return nullptr;
    const QString thumbnailPath = thumbnailFilePath(path);
    QFile thumbnail(thumbnailPath);
    // Hand-copied files are outside input: only the bounded decoder reads them.
    if (thumbnail.open(QIODevice::ReadOnly))
        pageTemplate->m_thumbnail = decodeEmbeddedPicture(thumbnail.readAll());
    pageTemplate->m_templateFilePath = templatePath;
    pageTemplate->m_thumbnailFilePath = thumbnailPath;
    return pageTemplate;
}

// Sets no file paths, as the data did not come from a template file; savePageTemplate records them
// later.
OrvelReportPageTemplate* OrvelReportPageTemplate::createFromExportData(const QByteArray& data, const QImage& thumbnail)
{
    OrvelReportPageTemplate* pageTemplate = fromTemplateObject(QJsonDocument::fromJson(data).object());
    if (pageTemplate != nullptr)
        pageTemplate->m_thumbnail = thumbnail;
    return pageTemplate;
}

// Writes the template first and the thumbnail second. False can therefore also mean that the
// template file is written and its path recorded, but the thumbnail is not. A template without a
// thumbnail is saved with the first step alone.
bool OrvelReportPageTemplate::savePageTemplate(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString templatePath = templateFilePath(path);
    if (!ReportFileWriter::write(templatePath, getTemplateData())) {
        qWarning("fail to write the page template file");
        return false;
    }
    m_templateFilePath = templatePath;
    if (m_thumbnail.isNull())
        return true;
    const QString thumbnailPath = thumbnailFilePath(path);
    const QByteArray png = encodePicture(m_thumbnail, "png");
    if (png.isEmpty() || !ReportFileWriter::write(thumbnailPath, png)) {
        qWarning("fail to write the page template thumbnail");
        return false;
    }
    m_thumbnailFilePath = thumbnailPath;
    return true;
}

// The keys must match those fromTemplateObject reads. Both versions are those of the running
// program, not the ones the template was loaded with.
QByteArray OrvelReportPageTemplate::getTemplateData() const
{
    QJsonObject json;
    json.insert(QStringLiteral("ObjectType"), QStringLiteral("ReportPageTemplate"));
    json.insert(QStringLiteral("template_type"), m_templateType);
    json.insert(QStringLiteral("template_id"), m_templateId);
    json.insert(QStringLiteral("template_name"), m_templateName);
    json.insert(QStringLiteral("template_version"), reportFormatVersion());
    json.insert(QStringLiteral("application_version"), getAppFileVersion());
    json.insert(QStringLiteral("template_contents"), contentsObject());
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

// The result is a copy: changing it has no effect on the template until it is written back to
// m_contents, as translateTextKeys does.
QJsonObject OrvelReportPageTemplate::contentsObject() const
{
    return QJsonDocument::fromJson(m_contents).object();
}

QString OrvelReportPageTemplate::getPageHeaderText() const
{
    return reportpagetemplate::segmentText(contentsObject(), "page_header");
}

QString OrvelReportPageTemplate::getPageFooterText() const
{
    return reportpagetemplate::segmentText(contentsObject(), "page_footer");
}

QImage OrvelReportPageTemplate::getLogoImage() const
{
    const QJsonValue logo = contentsObject().value(QStringLiteral("logo_image"));
    return logo.isString() ? ReportBuilder::imageFromBase64(logo.toString().toLatin1()) : QImage();
}

ReportPageSetup OrvelReportPageTemplate::getPageSetup() const
{
    return ReportBuilder::pageSetupFromJson(contentsObject().value(QStringLiteral("page_setup")).toObject());
}

// The caller owns the page. Each call builds a new one, so a template can serve any number of
// pages.
ReportPage* OrvelReportPageTemplate::createReportPage() const
{
    auto* page = new ReportPage();
    const QJsonObject contents = contentsObject();
    if (!contents.isEmpty())
        page->deserialize(contents);
    // Set after deserialize, so the template's type wins over whatever the contents gave the page.
    page->setPageType(m_templateType);
    return page;
}

void OrvelReportPageTemplate::translateTextKeys()
{
    QJsonObject contents = contentsObject();
    QJsonArray elements = contents.value(QStringLiteral("report_elements")).toArray();
    bool changed = false;
    for (int index = 0; index < elements.size(); ++index) {
        QJsonObject element = elements.at(index).toObject();
        if (reportpagetemplate::translateElement(element)) {
            elements.replace(index, element);
            changed = true;
        }
    }
    // Without a translated key the stored bytes stay exactly as they were, not even reformatted.
    if (!changed)
        return;
    contents.insert(QStringLiteral("report_elements"), elements);
    m_contents = QJsonDocument(contents).toJson();
}
