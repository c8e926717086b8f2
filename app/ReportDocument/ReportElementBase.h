#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <memory>

class ReportPage;

// What every report element shares: its type code, id, geometry, alignment, optional own font
// set-up (else inherited from its page, its document, the defaults), the page it sits on, and the
// key element it follows. A key element is an IrImage element; a follower holds the key's element
// id and refreshes itself from the key's picture (updateRelatedContents) or empties what it took
// from it (clearRelatedContents). Plain class, GUI thread only; deleted through this base.
class ReportElementBase {
public:
    explicit ReportElementBase(int type);
    virtual ~ReportElementBase();
    ReportElementBase(const ReportElementBase&) = delete;
    ReportElementBase& operator=(const ReportElementBase&) = delete;

    virtual bool isKeyElement() const;
    virtual QRectF getGeometry() const;
    // The own font set-up; else the page's effective one; else the defaults.
    virtual ReportFontSetup getFontSetup() const;
    virtual void setGeometry(const QRectF& geometry);
    virtual bool hasRelatedKeyElement() const;
    // "ObjectType", "element_id", "element_type", "geometry", and "alignment", "font_setup",
    // "related_key_element" when set. The flag is the subclasses'.
    virtual QJsonObject serialize(int flag) const;
    // Reads the keys serialize writes (not the type, which the factory set); refreshes nothing.
    virtual void deserialize(const QJsonObject& json);
    virtual void updateRelatedContents();
    virtual void clearRelatedContents();

    int getElementType() const { return m_type; }
    QString getElementId() const { return m_elementId; }
    void setElementId(const QString& id) { m_elementId = id; }
    QString getRelatedKeyElementId() const { return m_relatedKeyElementId; }
    // A different id is stored and the contents refreshed; the same id changes nothing.
    void setRelatedKeyElementId(const QString& id);
    QString getRelatedAnalyzeObject() const { return m_relatedAnalyzeObject; }
    // Stores the object name and refreshes, also when the name did not change.
    void setRelatedAnalyzeObject(const QString& name);
    ReportPage* getReportPage() const { return m_page; }
    void setReportPage(ReportPage* page) { m_page = page; }
    int getAlignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }

    // Creates the own set-up (from the defaults) when there is none and copies every member.
    void setFontSetup(const ReportFontSetup& setup);
    // Drops the own set-up, so the element inherits again.
    void clearFontSetup();
    bool hasOwnFontSetup() const { return m_fontSetup != nullptr; }

protected:
    // For the subclasses' type setters.
    void setElementType(int type) { m_type = type; }
    void setKeyElement(bool key) { m_keyElement = key; }
    // Stores without refreshing.
    void storeRelatedKeyElementId(const QString& id) { m_relatedKeyElementId = id; }
    void storeRelatedAnalyzeObject(const QString& name) { m_relatedAnalyzeObject = name; }
    // The own set-up's keys as a segment writes and reads them: "alignment" and "font_setup".
    void writeAlignmentAndFont(QJsonObject& json) const;
    void readAlignmentAndFont(const QJsonObject& json);

private:
    int m_type;
    bool m_keyElement = false;
    QString m_elementId;
    QString m_relatedKeyElementId;
    // The analysis object a Histogram or Diagram shows; never stored.
    QString m_relatedAnalyzeObject;
    ReportPage* m_page = nullptr;
    std::unique_ptr<ReportFontSetup> m_fontSetup;
    int m_alignment = ReportElementAlignment::Left;
    QRectF m_geometry;
};
