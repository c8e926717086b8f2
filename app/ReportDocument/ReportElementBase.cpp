/*
 * Holds the state that elements share and carries it to and from JSON. The setters for the key
 * element and the analysis object end in the virtual updateRelatedContents, which is empty here
 * and gives followers their refresh. Loading writes the members directly and triggers no such
 * refresh. Optional values are left out when they equal their default and a missing key is read
 * back as that default, so the writing and reading sides have to change together.
 */
#include "ReportDocument/ReportElementBase.h"

#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportPage.h"

ReportElementBase::ReportElementBase(int type) : m_type(type) {}

ReportElementBase::~ReportElementBase() = default;

bool ReportElementBase::isKeyElement() const
{
    return m_keyElement;
}

QRectF ReportElementBase::getGeometry() const
{
    return m_geometry;
}

ReportFontSetup ReportElementBase::getFontSetup() const
{
    if (m_fontSetup != nullptr)
        return *m_fontSetup;
    if (m_page != nullptr)
        return m_page->getFontSetup();
    return ReportFontSetup();
}

void ReportElementBase::setGeometry(const QRectF& geometry)
{
    m_geometry = geometry;
}

bool ReportElementBase::hasRelatedKeyElement() const
{
    return !m_relatedKeyElementId.isEmpty();
}

QJsonObject ReportElementBase::serialize(int flag) const
{
    Q_UNUSED(flag)
    QJsonObject json;
    json.insert(QStringLiteral("ObjectType"), QStringLiteral("ReportElement"));
    json.insert(QStringLiteral("element_id"), m_elementId);
    json.insert(QStringLiteral("element_type"), ReportBuilder::elementTypeName(m_type));
    json.insert(QStringLiteral("geometry"), ReportBuilder::rectToJson(m_geometry));
    writeAlignmentAndFont(json);
    if (!m_relatedKeyElementId.isEmpty())
        json.insert(QStringLiteral("related_key_element"), m_relatedKeyElementId);
    return json;
}

void ReportElementBase::deserialize(const QJsonObject& json)
{
    m_elementId = json.value(QStringLiteral("element_id")).toString();
    m_geometry = ReportBuilder::rectFromJson(json.value(QStringLiteral("geometry")).toArray());
    readAlignmentAndFont(json);
    // Assigned directly, because setRelatedKeyElementId would start a refresh in the middle of
    // loading.
    m_relatedKeyElementId = json.value(QStringLiteral("related_key_element")).toString();
}

void ReportElementBase::updateRelatedContents() {}

void ReportElementBase::clearRelatedContents() {}

void ReportElementBase::setRelatedKeyElementId(const QString& id)
{
    // To refresh for an unchanged id, call updateRelatedContents itself.
    if (id == m_relatedKeyElementId)
        return;
    m_relatedKeyElementId = id;
    updateRelatedContents();
}

void ReportElementBase::setRelatedAnalyzeObject(const QString& name)
{
    m_relatedAnalyzeObject = name;
    updateRelatedContents();
}

void ReportElementBase::setFontSetup(const ReportFontSetup& setup)
{
    if (m_fontSetup == nullptr)
        m_fontSetup = std::make_unique<ReportFontSetup>();
    *m_fontSetup = setup;
}

void ReportElementBase::clearFontSetup()
{
    m_fontSetup.reset();
}

void ReportElementBase::writeAlignmentAndFont(QJsonObject& json) const
{
    if (m_alignment != ReportElementAlignment::Left)
        json.insert(QStringLiteral("alignment"), m_alignment);
    if (m_fontSetup != nullptr)
        json.insert(QStringLiteral("font_setup"), ReportBuilder::fontSetupToJson(*m_fontSetup));
}

void ReportElementBase::readAlignmentAndFont(const QJsonObject& json)
{
    m_alignment = json.value(QStringLiteral("alignment")).toInt(ReportElementAlignment::Left);
    const QJsonValue font = json.value(QStringLiteral("font_setup"));
    // Only a missing key brings inheritance back. A value that is present but not an object is
    // read as an empty object and still gives the element its own set-up.
    if (font.isUndefined())
        clearFontSetup();
    else
        setFontSetup(ReportBuilder::fontSetupFromJson(font.toObject()));
}
