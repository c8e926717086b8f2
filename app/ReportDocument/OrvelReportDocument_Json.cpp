// OrvelReportDocument: the JSON form, and the header it shares with the cache form.

#include "ReportDocument/OrvelReportDocument.h"

#include "Common/AppPaths.h"
#include "Common/ProgramConstants.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"

#include <QJsonArray>

QJsonObject OrvelReportDocument::headerJson(int flag, bool withDisabledLogo) const
{
    QJsonObject json;
    json.insert(QStringLiteral("ObjectType"), QStringLiteral("ReportDocument"));
    QJsonObject version;
    version.insert(QStringLiteral("Company"), QStringLiteral("OrvelKivalo"));
    version.insert(QStringLiteral("Software"), QStringLiteral("Dravik"));
    version.insert(QStringLiteral("SoftwareVersion"), getAppFileVersion());
    version.insert(QStringLiteral("ReportDocumentVersion"), reportFormatVersion());
    json.insert(QStringLiteral("VersionInfo"), version);
    if (m_fontSetup != nullptr)
        json.insert(QStringLiteral("font_setup"), ReportBuilder::fontSetupToJson(*m_fontSetup));
    if (m_pageHeader != nullptr)
        json.insert(QStringLiteral("page_header"), m_pageHeader->serialize(flag));
    if (m_pageFooter != nullptr)
        json.insert(QStringLiteral("page_footer"), m_pageFooter->serialize(flag));
    if (!m_logo.isNull() && (withDisabledLogo || m_pageSetup.logoEnabled))
        json.insert(QStringLiteral("logo_image"), QString::fromLatin1(ReportBuilder::imageToBase64(m_logo)));
    json.insert(QStringLiteral("page_setup"), ReportBuilder::pageSetupToJson(m_pageSetup));
    return json;
}

void OrvelReportDocument::readHeader(const QJsonObject& json)
{
    // The versions are informative: documents of every version are read alike.
    const QJsonValue font = json.value(QStringLiteral("font_setup"));
    if (font.isUndefined())
        m_fontSetup.reset();
    else
        setFontSetup(ReportBuilder::fontSetupFromJson(font.toObject()));
    ReportElementTextSegment::readOptional(json.value(QStringLiteral("page_header")), &m_pageHeader);
    ReportElementTextSegment::readOptional(json.value(QStringLiteral("page_footer")), &m_pageFooter);
    const QJsonValue logo = json.value(QStringLiteral("logo_image"));
    m_logo = logo.isString() ? ReportBuilder::imageFromBase64(logo.toString().toLatin1()) : QImage();
    // The pages are replaced next, so the set-up is stored without rescaling anything.
    m_pageSetup = ReportBuilder::pageSetupFromJson(json.value(QStringLiteral("page_setup")).toObject());
}

void OrvelReportDocument::insertStoredPage(const QJsonObject& json)
{
    // Stored geometry lies within the document's margins: the page reads it there, even when the
    // record carries margins of its own (only templates write them), so joining the document
    // rescales nothing and a save and reopen leaves every element where it was.
    QJsonObject stored = json;
    stored.remove(QStringLiteral("page_setup"));
    auto* page = new ReportPage();
    page->setHorizonMargin(m_pageSetup.horizonMargin);
    page->setVerticalMargin(m_pageSetup.verticalMargin);
    page->deserialize(stored);
    insertPage(page);
}

QJsonObject OrvelReportDocument::serializeToJson(int flag) const
{
    QJsonObject json = headerJson(flag, true);
    QJsonArray pages;
    for (const ReportPage* page : getPages())
        pages.append(page->serialize(flag));
    json.insert(QStringLiteral("report_pages"), pages);
    return json;
}

void OrvelReportDocument::deserialize(const QJsonObject& json)
{
    readHeader(json);
    clearPages();
    const QJsonArray pages = json.value(QStringLiteral("report_pages")).toArray();
    for (const QJsonValue& value : pages) {
        insertStoredPage(value.toObject());
    }
}
