/*
 * Keeps a text block and, for the SmartAnalyze type alone, replaces its text with the advice
 * stored in the key element's picture. The update finds the key element through the page, so the
 * element must be on a page first.
 */
#include "ReportDocument/ReportElementText.h"

#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPictureScope.h"

ReportElementText::ReportElementText() : ReportElementBase(ReportElementType::Text) {}

ReportElementText::~ReportElementText() = default;

bool ReportElementText::setTextType(int type)
{
    if (!ReportBuilder::isTextElementType(type))
        return false;
    setElementType(type);
    return true;
}

QJsonObject ReportElementText::serialize(int flag) const
{
    QJsonObject json = ReportElementBase::serialize(flag);
    // With flag 0 the text is left out, and reading that form back gives an empty text.
    if (flag != 0)
        json.insert(QStringLiteral("text"), m_text);
    return json;
}

void ReportElementText::deserialize(const QJsonObject& json)
{
    ReportElementBase::deserialize(json);
    m_text = json.value(QStringLiteral("text")).toString();
}

void ReportElementText::updateRelatedContents()
{
    // Without a page the key cannot be looked up, so the present text is kept rather than emptied.
    if (getReportPage() == nullptr || getElementType() != ReportElementType::SmartAnalyze)
        return;
    const auto* key = dynamic_cast<const ReportElementImage*>(getReportPage()->findElement(getRelatedKeyElementId()));
    // Emptied before the key is checked, so advice from an earlier key does not stay when the new
    // one is missing or is no IrImage.
    m_text.clear();
    if (key == nullptr || key->getElementType() != ReportElementType::IrImage)
        return;
    // The result lives with the picture object, so its parameters suffice; it is left registered.
    const InfraredImage* picture = ReportPictureScope::pictureWithParameters(key->getImagePath());
    if (picture != nullptr)
        m_text = picture->getFaultAnalysisParam().adviceText;
}

void ReportElementText::clearRelatedContents()
{
    if (getElementType() == ReportElementType::SmartAnalyze)
        m_text.clear();
}
