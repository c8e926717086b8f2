// OrvelReportDocument: the reports made from page templates and pictures.

#include "ReportDocument/OrvelReportDocument.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "ReportDocument/ReportPictureScope.h"

#include <QtDebug>

#include <memory>

namespace reportdocumentcreation {

// The template of id, or null with the warning the creation gives.
const OrvelReportPageTemplate* findTemplate(const QString& id)
{
    const OrvelReportPageTemplate* pageTemplate = ReportPageTemplateManager::instance()->getPageTemplate(id);
    if (pageTemplate == nullptr)
        qWarning() << "page template does not exist:" << id;
    return pageTemplate;
}

// Whether the template's page has an infrared slot; without one, filling would never use up an id.
bool hasInfraredSlot(const OrvelReportPageTemplate& pageTemplate)
{
    const std::unique_ptr<ReportPage> page(pageTemplate.createReportPage());
    return !page->getImageElements(ReportElementType::IrImage).isEmpty();
}

// The ids, in order, whose registered picture has parameters that can be read.
QStringList readablePictureIds(const QStringList& imageIds)
{
    QStringList kept;
    for (const QString& id : imageIds) {
        if (ReportPictureScope::hasParameters(ImageManagement::instance()->findImage(id)))
            kept.append(id);
        else
            qWarning() << "can not find referred infrared image:" << id;
    }
    return kept;
}

// A report shows a visible picture only where its picture has one: the visible-picture elements
// that follow slot and found none are taken off the page, rather than printed as empty frames.
void dropEmptyVisiblePictures(ReportPage& page, const ReportElementImage& slot)
{
    for (ReportElementImage* visible : page.getImageElements(ReportElementType::VlImage)) {
        if (visible->getRelatedKeyElementId() == slot.getElementId() && visible->getImage().isNull()) {
            page.deleteElement(visible);
            delete visible;
        }
    }
}

} // namespace reportdocumentcreation

OrvelReportDocument* OrvelReportDocument::createReport(const QStringList& imageIds, const QString& contentTemplateId,
                                                       const QString& coverTemplateId)
{
    using namespace reportdocumentcreation;
    const OrvelReportPageTemplate* contentTemplate = findTemplate(contentTemplateId);
    if (contentTemplate == nullptr)
        return nullptr;
    const OrvelReportPageTemplate* coverTemplate = nullptr;
    if (!coverTemplateId.isEmpty()) {
        coverTemplate = findTemplate(coverTemplateId);
        if (coverTemplate == nullptr)
            return nullptr;
    }
    // Every page of a cover template would take the one cover slot, each deleting the one before.
    if (contentTemplate->getTemplateType() != ReportPageType::ContentPage) {
        qWarning() << "page template is not a content page:" << contentTemplateId;
        return nullptr;
    }
    if (!hasInfraredSlot(*contentTemplate)) {
        qWarning() << "page template has no infrared picture slot:" << contentTemplateId;
        return nullptr;
    }
    QStringList ids = readablePictureIds(imageIds);
    if (ids.isEmpty()) {
        qWarning("require infrared image to create report");
        return nullptr;
    }

    auto* document = new OrvelReportDocument();
    if (coverTemplate != nullptr) {
        document->applyPageTemplate(*coverTemplate);
        document->insertPage(coverTemplate->createReportPage());
    }
    while (!ids.isEmpty()) {
        document->applyPageTemplate(*contentTemplate);
        ReportPage* page = document->insertPage(contentTemplate->createReportPage());
        for (ReportElementImage* slot : page->getImageElements(ReportElementType::IrImage)) {
            if (ids.isEmpty())
                break;
            const QString id = ids.takeFirst();
            // Opened for its slot only (logged when it cannot be), so a long report never holds more
            // than one picture's frames; a picture open before stays open.
            const ReportPictureScope scope(ImageManagement::instance()->findImage(id));
            if (scope.isOpen()) {
                slot->setImageId(id);
                dropEmptyVisiblePictures(*page, *slot);
            }
        }
    }
    document->takeDefaultLogo();
    document->m_modified = true;
    return document;
}

OrvelReportDocument* OrvelReportDocument::createEmptyReport()
{
    auto* document = new OrvelReportDocument();
    const OrvelReportPageTemplate* contentTemplate = ReportPageTemplateManager::instance()->getDefaultContentTemplate();
    if (contentTemplate != nullptr)
        document->addPageFromTemplate(contentTemplate, QString());
    else
        document->addEmptyReportPage();
    document->takeDefaultLogo();
    document->m_modified = false;
    document->m_newEmpty = true;
    return document;
}
